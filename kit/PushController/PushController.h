#pragma once

#include <memory>

#include "kit/OvUtils/Singleton/SingletonMonoless.h"
#include "kit/PushController/IPushController.h"

namespace OvKit {

// The reminder service: schedules the reminder series when the game loses focus and cancels it
// when the game gets the focus back.
class PushController final : public SingletonMonoless<PushController> {
    friend class OvKit::SingletonMonoless<PushController>;

public:
    IPushController* notifications() { return notifications_.get(); }

    int _checkRequestCountRequiredDefault = 1;
    float _checkRequestTimeRequiredDefault = 0.0f;
    bool isTriggerPermissionOnStartDefault = true;

protected:
    void Awake() override;
    void OnApplicationFocus(bool isGameGotFocus) override;
    void OnDestroy() override;

private:
    PushController() = default;
    std::unique_ptr<IPushController> notifications_;
};

}  // namespace OvKit
