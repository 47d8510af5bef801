#pragma once

#include <string>

#include "engine/core/Object.h"
#include "kit/UserIdController/Base/UserIdBase.h"

namespace OvKit {

class UserIdAndroidPluginManager;

// The device's App Set ID. Once it holds a value it never asks again; an error answer leaves the
// value as it was.
class AppsetUserId final : public UserIdBase {
public:
    // Subscribes to the bridge's App Set ID answers.
    AppsetUserId();
    ~AppsetUserId() override;

    void Retrieve() override;
    void Dispose() override;

    void SubmitAppSetId(const std::string& value);
    void SubmitAppSetIdError(const std::string& errorMessage);

protected:
    void OnNoAnswer(const std::string& error) override { SubmitAppSetIdError(error); }

private:
    Engine::Handle<UserIdAndroidPluginManager> bridge_;
};

}  // namespace OvKit
