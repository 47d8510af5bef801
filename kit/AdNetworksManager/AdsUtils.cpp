/*
 * Keeps the ad layer's small persistent state: the ads switch, held in static members after its
 * first read, and the time of the last session end, both flushed to the store when set. The other
 * functions keep no preferences: a native message, a data-use option and a seconds clock.
 */
#include "kit/AdNetworksManager/AdsUtils.h"

#include <cmath>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/MobileNativePopups/MobileNativePopupsController.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "platform/AudienceNetwork/AdSettings.h"

namespace OvKit::AdNetworks {

bool AdsUtils::AdsEnabled() {
    if (_isAdsEnabledSet) return _isAdsEnabled;
    // An older raw value other than 1 is carried over by SetAdsEnabled(false), which writes the
    // kit preference read just below.
    if (Engine::PlayerPrefs::HasKey(adsEnabledPlayerPrefString) &&
        Engine::PlayerPrefs::GetInt(adsEnabledPlayerPrefString, 1) != 1)
        SetAdsEnabled(false);
    _isAdsEnabled = PlayerPrefsManager::GetBool(adsEnabledPlayerPrefString, true);
    _isAdsEnabledSet = true;
    return _isAdsEnabled;
}

void AdsUtils::SetAdsEnabled(bool value) {
    _isAdsEnabled = value;
    PlayerPrefsManager::SetBool(adsEnabledPlayerPrefString, value);
    PlayerPrefsManager::Save();
    if (!value)
        if (auto* ads = AdNetworksManager::instance()) ads->HideBanner();
}

double AdsUtils::SecondsSinceLastSessionEnd() {
    const Engine::DateTime now = Engine::Time::UtcNow();
    const Engine::DateTime end = PlayerPrefsManager::GetDateTime(SESSION_END_TIME_KEY, now);
    // Under the default rounding mode 2.5 seconds give 2 and 3.5 give 4.
    return std::nearbyint(now.SecondsSince(end));
}

void AdsUtils::OnSessionEnd() {
    PlayerPrefsManager::SetDateTime(SESSION_END_TIME_KEY, Engine::Time::UtcNow());
    PlayerPrefsManager::Save();
}

void AdsUtils::ShowPopupAdsNotReady() {
    auto* popups = MobileNativePopupsController::instance();
    if (!popups) {
        OvLogger::Log("ADS: no native dialogs for: " + std::string(MESSAGE_ADS_NOT_READY));
        return;
    }
    popups->ShowMessage("", MESSAGE_ADS_NOT_READY, "Ok", nullptr, nullptr);
}

void AdsUtils::AudienceApplyLDU() { Platform::AudienceNetwork::AdSettings::SetDataProcessingOptions({"LDU"}, 0, 0); }

std::int64_t AdsUtils::CurrentTime() {
    // Built once, on the first call; 2017-01-02 00:00 UTC gives 86400.
    static const Engine::DateTime start = *Engine::DateTime::FromCivil(2017, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc);
    return static_cast<std::int64_t>(std::trunc(Engine::Time::UtcNow().SecondsSince(start)));
}

}  // namespace OvKit::AdNetworks
