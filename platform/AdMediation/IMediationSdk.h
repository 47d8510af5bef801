#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "platform/AdMediation/MediationTypes.h"

namespace Platform::AdMediation {

// What the ad-mediation SDK does behind its static surface (MediationSdk): the desktop SDK in
// test mode, or a scripted double in tests. Main thread only. Results come back through the
// shared callbacks (MediationSdk::Callbacks()), never from inside these calls.
class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    // Without a list every ad unit is prepared as it is first loaded; with one, only those.
    virtual void InitializeSdk(const std::optional<std::vector<std::string>>& adUnitIds) = 0;
    virtual bool IsInitialized() const = 0;
    // Global extra parameters of the SDK ("disable_b2b_ad_unit_ids", ...).
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    // An identifier: never logged in the clear.
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetHasUserConsent(bool hasUserConsent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    // An empty optional is "none", distinct from an empty text.
    virtual void ShowInterstitial(const std::string& adUnitId, const std::optional<std::string>& placement,
                                  const std::optional<std::string>& customData) = 0;
    // Per-unit extra parameters ("disable_auto_retries", ...).
    virtual void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                               const std::string& value) = 0;
    // Per-unit local extras: objects handed to the networks as they are (pre-bid answers).
    virtual void SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                                    std::any value) = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId, const std::optional<std::string>& placement,
                                const std::optional<std::string>& customData) = 0;
    virtual void SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                                  std::any value) = 0;

    // Creating a banner starts its loads (and refreshes); it is shown only when asked.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color) = 0;
    // Density-independent units.
    virtual void SetBannerWidth(const std::string& adUnitId, float width) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
    virtual void SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value) = 0;

    // Density-independent height of an adaptive banner of that width.
    virtual float GetAdaptiveBannerHeight(float width) const = 0;
    // Screen pixels per density-independent unit.
    virtual float GetScreenDensity() const = 0;
};

}  // namespace Platform::AdMediation
