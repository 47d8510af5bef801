#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "kit/UserIdController/Base/UserIdBase.h"

namespace OvKit {

class UserIdAndroidPluginManager;

// The rewards app's user id, as the rewards app on the same device shares it. A good id is kept
// in the preference store (flushed at once) and is the fallback of every failed read, in this run
// and later ones. After a failed read the next Retrieve asks again, until a read succeeds.
class ContentReaderUserid final : public UserIdBase {
public:
    static constexpr const char* PREFS_KEY_USERIDCONTENT = "c_userid_cached";

    // Subscribes to the bridge's user-id answers.
    ContentReaderUserid();
    ~ContentReaderUserid() override;

    void Retrieve() override;
    void Dispose() override;

    void SubmitKindralData(const std::string& value);
    void SubmitKindralError(const std::string& error);

    // Not blank, and only "a" to "z", digits and "-".
    static bool IsValid(const std::optional<std::string>& value);

protected:
    void OnNoAnswer(const std::string& error) override { SubmitKindralError(error); }

private:
    void Ask();

    // The last read failed: the next Retrieve must ask again.
    bool isTryAgain = false;
    Engine::Handle<UserIdAndroidPluginManager> bridge_;
};

}  // namespace OvKit
