#pragma once

#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"
#include "kit/RateUsPopup/IRateUs.h"

namespace OvKit {

struct RateUsPopupControllerSettings;

// The rate prompt of the other mobile platform; this platform never creates it.
class RateUsIos final : public IRateUs {
public:
    static constexpr const char* PREFS_NATIVE_REVIEW = "NATIVE_REVIEW";

    RateUsIos(const RateUsPopupControllerSettings& settings, ILogger& logger);

    void ShowReviewCheck(bool isAddEvent, float delay, std::function<void()> callback) override;
    void ShowReviewNow(std::function<void()> callback) override;
    void OpenStore() override;
    void SetTimeToNextReview() override {}
    void AddEventCounter() override {}
    bool IsReady() override;

private:
    const RateUsPopupControllerSettings& _settings;
    ILogger& _logger;
    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<bool> _showNativeEnabled;
    // Hours on this platform.
    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int> _showNativeAfterHours;
};

}  // namespace OvKit
