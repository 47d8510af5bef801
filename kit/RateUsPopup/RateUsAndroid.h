#pragma once

#include "engine/time/DateTime.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"
#include "kit/RateUsPopup/IRateUs.h"

namespace OvKit {

struct RateUsPopupControllerSettings;

// Decides whether and when the rate prompt may appear (a per-user percentage bucket, a minimum
// delay, a count of counted events, the persisted already-rated flag), then starts the store's
// in-app review flow, or opens the store page once the player has been sent to it before.
class RateUsAndroid final : public IRateUs {
public:
    static constexpr const char* PREFS_PERCENT = "RATE_US_PERCENT";
    static constexpr const char* PREFS_ALREADY_RATED = "rateReview_alreadyRated";
    static constexpr const char* PREFS_EVENTS_COUNTER = "RateUsEventsCounter";

    RateUsAndroid(const RateUsPopupControllerSettings& settings, ILogger& logger);

    void ShowReviewCheck(bool isAddEvent, float delay, std::function<void()> callback) override;
    void ShowReviewNow(std::function<void()> callback) override;
    void OpenStore() override;
    void SetTimeToNextReview() override;
    void AddEventCounter() override;
    bool IsReady() override;

    // The user's bucket, 1 to 99 (0 in debug mode until one is stored); drawn and stored once.
    int userRateUsPercent();
    void SetUserRateUsPercent(int value);
    bool IsAlreadyRated() const;
    int EventsCounter() const;
    Engine::DateTime TimeNext() const { return timeNext; }

private:
    bool isEnabled();
    bool isTimeToShow() const;
    bool isDialogReady();
    void SetEventsCounter(int value);

    const RateUsPopupControllerSettings& _settings;
    ILogger& _logger;
    int _eventsCounter = 0;
    Engine::DateTime timeStart;
    Engine::DateTime timeNext;
    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int> _userPercentage;
    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int> _showAfterSeconds;
    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int> _showAfterEvents;
};

}  // namespace OvKit
