/*
 * Limits how often the native review may come up, using a remote switch and a minimum number of
 * hours since the last stored time. ShowReviewCheck asks IsReady, stores the current time and runs
 * the callback. ShowReviewNow bypasses both and opens the store's review page.
 */
#include "kit/RateUsPopup/RateUsIos.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/time/Time.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "kit/OvUtils/Utils/StoreLinks.h"
#include "kit/RateUsPopup/RateUsPopupControllerSettings.h"

namespace OvKit {

RateUsIos::RateUsIos(const RateUsPopupControllerSettings& settings, ILogger& logger)
    : _settings(settings),
      _logger(logger),
      _showNativeEnabled("native_review_enabled", settings.showNativeEnabled),
      _showNativeAfterHours("rate_review_delay", settings.showNativeAfterHours) {
    // Starts the waiting period on first run. Without a stored time IsReady would fall back to the
    // current time, find no time passed and keep refusing.
    if (!PlayerPrefsManager::HasKey(std::string(PREFS_NATIVE_REVIEW) + "_dt")) {
        PlayerPrefsManager::SetDateTime(PREFS_NATIVE_REVIEW, Engine::Time::UtcNow());
        PlayerPrefsManager::Save();
    }
}

bool RateUsIos::IsReady() {
    if (!_showNativeEnabled.Value()) return false;
    // Debug mode skips the waiting period but not the remote switch above.
    if (_settings.isDebug) {
        _logger.Log("Debug! Native Review shows every time, when called");
        return true;
    }
    const Engine::DateTime last = PlayerPrefsManager::GetDateTime(PREFS_NATIVE_REVIEW, Engine::Time::UtcNow());
    const double seconds = Engine::Time::UtcNow().SecondsSince(last);
    const int hours = _showNativeAfterHours.Value();
    const long long minutesPassed = static_cast<long long>(std::floor(seconds / 60.0));
    // Logs the minutes left: with 96 hours and 90 seconds passed, 5760 - 1 = 5759. It turns
    // negative once the period is over.
    _logger.Log(fmt::format("Time to Native Review: last {} minutes", static_cast<long long>(hours) * 60 - minutesPassed));
    // Compares fractions of an hour, so 95.9 hours do not pass a limit of 96, while exactly 96 do.
    return seconds / 3600.0 >= hours;
}

// The event flag and the delay have no effect here. The time is stored before the callback runs,
// so a check made from inside it already sees the new period.
void RateUsIos::ShowReviewCheck(bool, float, std::function<void()> callback) {
    _logger.Log("Check Native Review");
    if (!IsReady()) return;
    _logger.Log("Native Review ready. Request to Apple...");
    const Engine::DateTime now = Engine::Time::UtcNow();
    PlayerPrefsManager::SetDateTime(PREFS_NATIVE_REVIEW, now);
    _logger.Log(fmt::format("Set Time to Native Review {}", now.ToIsoString()));
    if (callback) callback();
}

void RateUsIos::ShowReviewNow(std::function<void()> callback) {
    OpenStore();
    if (callback) callback();
}

void RateUsIos::OpenStore() { Engine::Application::OpenURL(StoreLinks::WriteReviewPage(_settings.appStoreId)); }

}  // namespace OvKit
