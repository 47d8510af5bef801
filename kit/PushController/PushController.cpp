/*
 * Creates the platform's push object at start-up and maps focus changes onto it.
 */
#include "kit/PushController/PushController.h"

#include "kit/PushController/PushControllerAndroid.h"

namespace OvKit {

void PushController::Awake() {
    SingletonMonoless::Awake();
    // Awake runs before the relay subscriptions are made, so a focus notice finds the object in
    // place.
    notifications_ = std::make_unique<PushControllerAndroid>();
}

void PushController::OnApplicationFocus(bool isGameGotFocus) {
    SingletonMonoless::OnApplicationFocus(isGameGotFocus);
    if (!notifications_) return;
    if (isGameGotFocus) notifications_->Clean();
    else notifications_->Schedulle();
}

void PushController::OnDestroy() {
    SingletonMonoless::OnDestroy();
    // The object is disposed but not released, since callbacks may still point to it.
    if (notifications_) notifications_->Dispose();
}

}  // namespace OvKit
