/*
 * Holds back the rate prompt until several rules agree, then starts the review flow.
 * ShowReviewCheck counts the event, applies the rules and passes on to ShowReviewNow, at once or
 * after a delay; ShowReviewNow itself applies none of them. The thresholds are remote values with
 * the settings as fallback, read again at each check. The user's bucket and the already-rated flag
 * live in the preference store and outlast the session, while the next allowed time is kept in
 * memory and starts anew with each object.
 */
#include "kit/RateUsPopup/RateUsAndroid.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Utils/StoreLinks.h"
#include "kit/RateUsPopup/InappReviewsController.h"
#include "kit/RateUsPopup/RateUsPopupControllerSettings.h"

namespace OvKit {

// Settings and logger are held by reference and must outlive this object. With a delay of 90, the
// first prompt can pass the time rule only after 90 seconds from here.
RateUsAndroid::RateUsAndroid(const RateUsPopupControllerSettings& settings, ILogger& logger)
    : _settings(settings),
      _logger(logger),
      _userPercentage("rate_review_show_percentage", 100),
      _showAfterSeconds("rate_review_delay", settings.secondsToNextShowing),
      _showAfterEvents("rate_review_matches_required", settings.showAfterEventCounted) {
    timeStart = Engine::Time::UtcNow();
    timeNext = Engine::Time::UtcNow().AddSeconds(_showAfterSeconds.Value());
    _logger.Log(fmt::format("Set NextTimeToReview {}", timeNext.ToIsoString()));
}

// A stored bucket wins even in debug mode. The debug value 0 is not stored, so a real bucket can
// still be drawn once debug is off.
int RateUsAndroid::userRateUsPercent() {
    if (Engine::PlayerPrefs::HasKey(PREFS_PERCENT)) return Engine::PlayerPrefs::GetInt(PREFS_PERCENT, 0);
    if (_settings.isDebug) return 0;
    const int percent = Engine::Random::Range(1, 100);
    Engine::PlayerPrefs::SetInt(PREFS_PERCENT, percent);
    _logger.Log(fmt::format("User RateUs percent is {}", percent));
    return percent;
}

void RateUsAndroid::SetUserRateUsPercent(int value) {
    Engine::PlayerPrefs::SetInt(PREFS_PERCENT, value);
    Engine::PlayerPrefs::Save();
}

bool RateUsAndroid::IsAlreadyRated() const { return Engine::PlayerPrefs::GetInt(PREFS_ALREADY_RATED, 0) == 1; }

// A percentage of 30 admits buckets 1 to 30, and 100 admits them all. At 0 only the debug bucket 0
// passes.
bool RateUsAndroid::isEnabled() { return _userPercentage.Value() >= userRateUsPercent(); }

bool RateUsAndroid::isTimeToShow() const { return Engine::Time::UtcNow() > timeNext; }

int RateUsAndroid::EventsCounter() const {
    return _settings.isSaveEventCountingBetweenSessions ? Engine::PlayerPrefs::GetInt(PREFS_EVENTS_COUNTER, 0)
                                                        : _eventsCounter;
}

// Must pick the same place as EventsCounter, or counted events would not be seen when read back.
void RateUsAndroid::SetEventsCounter(int value) {
    if (_settings.isSaveEventCountingBetweenSessions) {
        Engine::PlayerPrefs::SetInt(PREFS_EVENTS_COUNTER, value);
        Engine::PlayerPrefs::Save();
    } else {
        _eventsCounter = value;
    }
}

bool RateUsAndroid::isDialogReady() {
    const bool time = isTimeToShow();
    const int required = _showAfterEvents.Value();
    const int count = EventsCounter();
    if (time && count >= required) {
        _logger.Log(fmt::format("Dialog ready! {}/{}", count, required));
        return true;
    }
    _logger.Log(fmt::format("Dialog not ready. isTime={} (now:{}) next show: {} delay {} events: {}/{}", time,
                            Engine::Time::UtcNow().ToIsoString(), timeNext.ToIsoString(), _showAfterSeconds.Value(),
                            count, _settings.showAfterEventCounted));
    return false;
}

bool RateUsAndroid::IsReady() { return isEnabled() && isDialogReady(); }

void RateUsAndroid::AddEventCounter() {
    const int count = EventsCounter() + 1;
    SetEventsCounter(count);
    _logger.Log(fmt::format("counted {} events", count));
}

// The event is counted before any early exit, so refused checks still bring later ones closer to
// the required number. The callback is dropped when the check refuses.
void RateUsAndroid::ShowReviewCheck(bool isAddEvent, float delay, std::function<void()> callback) {
    if (isAddEvent) AddEventCounter();
    if (IsAlreadyRated()) {
        _logger.Log("Already rated");
        return;
    }
    if (!isEnabled() || !isDialogReady()) return;
    if (delay <= 0.0001f) {
        ShowReviewNow(std::move(callback));
        return;
    }
    // The rules are not checked again when the delay ends.
    Coroutines::ActionDelayed([this, callback = std::move(callback)]() mutable { ShowReviewNow(std::move(callback)); }, delay);
}

void RateUsAndroid::ShowReviewNow(std::function<void()> callback) {
    // Moved forward before anything is shown, so the next check has to wait the full delay again.
    timeNext = Engine::Time::UtcNow().AddSeconds(_showAfterSeconds.Value());
    _logger.Log(fmt::format("Set NextTimeToReview {}", timeNext.ToIsoString()));
    if (IsAlreadyRated()) {
        OpenStore();
    } else {
        // Set before the flow starts and whatever comes of it; from then on checks refuse and a
        // direct call opens the store page.
        Engine::PlayerPrefs::SetInt(PREFS_ALREADY_RATED, 1);
        Engine::PlayerPrefs::Save();
        InappReviewsController::Show();
    }
    // Runs as soon as the flow has been started, without waiting for it to finish.
    if (callback) callback();
}

void RateUsAndroid::OpenStore() { Engine::Application::OpenURL(StoreLinks::AppPage(Engine::Application::Identifier())); }

void RateUsAndroid::SetTimeToNextReview() {
    // Counts from construction, not from now: built at 12:00:00 with a delay of 300, the result is
    // 12:05:00 even if this call comes at 12:01:00.
    timeNext = timeStart.AddSeconds(_showAfterSeconds.Value());
    _logger.Log(fmt::format("Set NextTimeToReview: {}", timeNext.ToIsoString()));
}

}  // namespace OvKit
