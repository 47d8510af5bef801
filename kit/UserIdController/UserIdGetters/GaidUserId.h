#pragma once

#include <string>

#include "engine/core/Object.h"
#include "kit/UserIdController/Base/UserIdBase.h"

namespace OvKit {

class UserIdAndroidPluginManager;

// The device's advertising id. Once it holds a value it never asks again; an error answer leaves
// the value as it was. Under limited ad tracking the value is all zeros.
class GaidUserId final : public UserIdBase {
public:
    // Subscribes to the bridge's advertising-id answers.
    GaidUserId();
    ~GaidUserId() override;

    void Retrieve() override;
    void Dispose() override;

    void SubmitGaid(const std::string& value);
    void SubmitGaidError(const std::string& errorMessage);

protected:
    void OnNoAnswer(const std::string& error) override { SubmitGaidError(error); }

private:
    Engine::Handle<UserIdAndroidPluginManager> bridge_;
};

}  // namespace OvKit
