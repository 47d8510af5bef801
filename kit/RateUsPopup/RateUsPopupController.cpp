/*
 * Creates the prompt rules when the service starts and forwards the game's calls to them; before
 * that, calls do nothing and IsReady is false. Once remote services are ready, the next prompt
 * time is worked out again. Prompts carry the dialog listeners along as a callback, which the
 * rules run when they show something.
 */
#include "kit/RateUsPopup/RateUsPopupController.h"

#include "engine/log/Log.h"
#include "kit/OvUtils/RemoteValues/RemoteValues.h"
#include "kit/RateUsPopup/RateUsAndroid.h"
#include "kit/RateUsPopup/RateUsPopupControllerSettings.h"

namespace OvKit {

const RateUsPopupControllerSettings& RateUsPopupController::_settings() { return RateUsPopupControllerSettings::i(); }

void RateUsPopupController::Start() {
    SingletonMonoless::Start();
    // The logger comes first because the rules keep a reference to it and already log in their
    // constructor.
    _logger = std::make_unique<RateUsLogger>(_settings());
    _rateUs = std::make_unique<RateUsAndroid>(_settings(), *_logger);
    RemoteValues::ExecuteOnServicesReady([this] { OnFirebaseUpdated(); });
    // The flag is static, so a service started again in the same process does not repeat the
    // check.
    if (_settings().isTriggerOnStart && !_isReviewAlreadyTriggeredOnStart) {
        _isReviewAlreadyTriggeredOnStart = true;
        StartCoroutine(TriggerOnStart(this));
    }
}

Engine::Routine RateUsPopupController::TriggerOnStart(RateUsPopupController* self) {
    co_await Engine::WaitForSeconds{2.0, Engine::Clock::Real};
    // Counts as an event, so a required count of 1 is met by this check alone. With a delay of 90
    // seconds the time rule still refuses it, but the event stays counted.
    self->ShowReviewCheck(true, 0.0f);
}

// Returns null without listeners, which the rules test before calling. The lambda holds its own
// copy, so listeners added during a prompt's delay are not called for that prompt.
std::function<void()> RateUsPopupController::DialogShowCallback() const {
    if (onDialogShow.Count() == 0) return nullptr;
    return [listeners = onDialogShow] { listeners.Invoke(); };
}

void RateUsPopupController::ShowReviewNow() {
    if (!_rateUs) return;
    _logger->Log("Show Review now");
    _rateUs->ShowReviewNow(DialogShowCallback());
}

void RateUsPopupController::ShowReviewCheck(bool isAddEvent, float delay) {
    if (_rateUs) _rateUs->ShowReviewCheck(isAddEvent, delay, DialogShowCallback());
}

void RateUsPopupController::OpenStore() {
    if (_rateUs) _rateUs->OpenStore();
}

void RateUsPopupController::AddEventCounter() {
    if (_rateUs) _rateUs->AddEventCounter();
}

bool RateUsPopupController::IsReady() const { return _rateUs && _rateUs->IsReady(); }

void RateUsPopupController::OnFirebaseUpdated() {
    if (_rateUs) _rateUs->SetTimeToNextReview();
}

}  // namespace OvKit
