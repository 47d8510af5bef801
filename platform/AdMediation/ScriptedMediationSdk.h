#pragma once

#include <any>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/AdMediation/IMediationSdk.h"
#include "platform/AdMediation/MediationCallbacks.h"

namespace Platform::AdMediation {

// The mediation SDK as tests script it: every call is recorded, readiness is what the test sets,
// and the test fires any callback, in any order, when it likes (inside the Fire call, on the
// main thread). Nothing happens by itself: no load ever completes unless fired.
class ScriptedMediationSdk final : public IMediationSdk {
public:
    enum class Format { Interstitial, Rewarded, Banner, MRec };

    struct Show {
        std::string adUnitId;
        std::optional<std::string> placement;
        std::optional<std::string> customData;
    };
    struct BannerState {
        BannerPosition position = BannerPosition::BottomCenter;
        std::optional<Engine::Color> backgroundColor;
        std::optional<float> width;
        bool shown = false;
        bool destroyed = false;
    };

    // --- What the code under test did ---
    // One line per call, "Name arg arg", in order; identifiers appear as given.
    const std::vector<std::string>& Calls() const { return calls_; }
    int CountOf(const std::string& callPrefix) const;
    int LoadCount(Format format, const std::string& adUnitId) const;
    int InitializeCount() const { return initializeCount_; }
    const std::optional<std::vector<std::string>>& LastInitializeUnits() const { return lastInitUnits_; }
    const std::map<std::string, std::string>& ExtraParameters() const { return extras_; }
    // By ad unit id, then key.
    const std::map<std::string, std::map<std::string, std::string>>& InterstitialExtraParameters() const {
        return interExtras_;
    }
    // The local extra of that unit and key, or an empty any.
    const std::any& LocalExtra(Format format, const std::string& adUnitId, const std::string& key) const;
    std::optional<bool> HasUserConsent() const { return hasUserConsent_; }
    std::optional<bool> DoNotSell() const { return doNotSell_; }
    std::optional<bool> VerboseLogging() const { return verbose_; }
    const std::optional<std::string>& UserId() const { return userId_; }
    const std::vector<Show>& InterstitialShows() const { return interShows_; }
    const std::vector<Show>& RewardedShows() const { return rewardedShows_; }
    // Null when never created.
    const BannerState* Banner(const std::string& adUnitId) const;
    int DebuggerShows() const { return debuggerShows_; }

    // --- What the SDK answers ---
    void SetReady(Format format, const std::string& adUnitId, bool ready);
    // Sets the SDK initialised and raises the initialised callback.
    void FireSdkInitialized(SdkConfiguration configuration = {true, "US", true});
    // Marks a full-screen ad ready, then raises its loaded callback.
    void FireLoaded(Format format, const std::string& adUnitId);
    // Marks it not ready, then raises the callback.
    void FireLoadFailed(Format format, const std::string& adUnitId,
                        ErrorInfo error = {ErrorCode::NoFill, "No Fill", 0, "", ""});
    // A displayed full-screen ad is used up: it is no longer ready.
    void FireDisplayed(Format format, const std::string& adUnitId);
    void FireDisplayFailed(Format format, const std::string& adUnitId,
                           ErrorInfo error = {ErrorCode::FullscreenAdNotReady, "Ad not ready", 0, "", ""});
    void FireClicked(Format format, const std::string& adUnitId);
    void FireHidden(Format format, const std::string& adUnitId);
    void FireRevenuePaid(Format format, const std::string& adUnitId, double revenue = 0.001);
    void FireReward(const std::string& adUnitId, Reward reward = {"coins", 1});
    void FireExpanded(const std::string& adUnitId);
    void FireCollapsed(const std::string& adUnitId);
    // The info the callbacks carry (format text, the last show's placement, a test network).
    AdInfo InfoFor(Format format, const std::string& adUnitId) const;

    void InitializeSdk(const std::optional<std::vector<std::string>>& adUnitIds) override;
    bool IsInitialized() const override { return initialized_; }
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void SetVerboseLogging(bool enabled) override;
    void SetUserId(const std::string& userId) override;
    void SetHasUserConsent(bool hasUserConsent) override;
    void SetDoNotSell(bool doNotSell) override;
    void ShowMediationDebugger() override;

    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId, const std::optional<std::string>& placement,
                          const std::optional<std::string>& customData) override;
    void SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                       const std::string& value) override;
    void SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value) override;

    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId, const std::optional<std::string>& placement,
                        const std::optional<std::string>& customData) override;
    void SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value) override;

    void CreateBanner(const std::string& adUnitId, BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color) override;
    void SetBannerWidth(const std::string& adUnitId, float width) override;
    void ShowBanner(const std::string& adUnitId) override;
    void HideBanner(const std::string& adUnitId) override;
    void DestroyBanner(const std::string& adUnitId) override;
    void SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key, std::any value) override;

    float GetAdaptiveBannerHeight(float width) const override;
    float GetScreenDensity() const override;

    // What GetAdaptiveBannerHeight answers for a 320-unit banner (others scale with the width).
    float adaptiveBannerHeight = 50.0f;
    // Zero: the engine screen's density.
    float screenDensity = 0.0f;

private:
    static AdFormatCallbacks& EventsOf(Format format);
    static const char* Name(Format format);
    void Record(std::string line) { calls_.push_back(std::move(line)); }

    std::vector<std::string> calls_;
    int initializeCount_ = 0;
    std::optional<std::vector<std::string>> lastInitUnits_;
    bool initialized_ = false;
    std::map<std::string, std::string> extras_;
    std::map<std::string, std::map<std::string, std::string>> interExtras_;
    std::map<std::string, std::any> localExtras_;
    std::optional<bool> hasUserConsent_;
    std::optional<bool> doNotSell_;
    std::optional<bool> verbose_;
    std::optional<std::string> userId_;
    std::set<std::string> readyInterstitials_;
    std::set<std::string> readyRewarded_;
    std::vector<Show> interShows_;
    std::vector<Show> rewardedShows_;
    std::map<std::string, BannerState> banners_;
    int debuggerShows_ = 0;
};

}  // namespace Platform::AdMediation
