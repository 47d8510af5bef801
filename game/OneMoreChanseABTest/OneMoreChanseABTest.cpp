/*
 * Chooses which of two scene objects is visible by a remote bool. Awake creates the cached value,
 * Start applies what it holds at once and queues a second Set for when remote configuration is
 * ready, so the visible object can change after the first frame.
 */
#include "game/OneMoreChanseABTest/OneMoreChanseABTest.h"

#include "engine/core/GameObject.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"

namespace Ricolith {

void OneMoreChanseABTest::Awake() {
    if (!IsOneMoreChanceContinueButton)
        IsOneMoreChanceContinueButton =
            std::make_unique<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<bool>>(RemoteKey, false);
}

void OneMoreChanseABTest::Start() {
    Set();
    // The queue outlives this component: reach it again through a handle.
    const Engine::Handle<OneMoreChanseABTest> self = this;
    OvKit::FirebaseRemoteConfigController::ExecuteWhenInited([self] {
        if (OneMoreChanseABTest* component = self.Get()) component->Set();
    });
}

void OneMoreChanseABTest::Set() {
    // A missing cached value counts as false, which shows the countdown.
    const bool isButton = IsOneMoreChanceContinueButton && IsOneMoreChanceContinueButton->Value();
    if (objButton) objButton->SetActive(isButton);
    if (objCounter) objCounter->SetActive(!isButton);
}

}  // namespace Ricolith
