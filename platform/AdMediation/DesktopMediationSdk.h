#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "platform/AdMediation/IMediationSdk.h"
#include "platform/AdMediation/TestAdsSettings.h"

namespace Platform::AdMediation {

class TestAdsDriver;
class TestFullScreenAd;
class TestBannerView;

// The mediation SDK in test mode on the desktop. It initialises initDelay after InitializeSdk;
// a load answers loadDelay later, filled at the fill rate (the first failedFirstLoads loads of
// each unit fail); a shown full-screen ad covers the game window with a labelled test ad whose
// close button comes after closeButtonAfter, a rewarded one grants its reward after
// rewardAfter, and a closed ad is hidden. While one is up the game gets the notices a phone
// sends (focus lost and paused; resumed and focused when it closes). A created banner loads and
// refreshes by itself; shown, it is a labelled strip of the adaptive height at its position.
// Every shown ad pays test revenue. Times are unscaled; callbacks come from a driver component in
// the kept-across-loads scene, at least one frame after the call. Headless runs close
// full-screen ads by themselves. Main thread only.
class DesktopMediationSdk final : public IMediationSdk {
public:
    DesktopMediationSdk() : DesktopMediationSdk(TestAdsSettings::Current()) {}
    explicit DesktopMediationSdk(TestAdsSettings settings);
    ~DesktopMediationSdk() override;
    DesktopMediationSdk(const DesktopMediationSdk&) = delete;
    DesktopMediationSdk& operator=(const DesktopMediationSdk&) = delete;

    const TestAdsSettings& Settings() const { return settings_; }
    // The full-screen test ad on screen, or null.
    TestFullScreenAd* FullScreenAd() const;
    // The banner's view, or null when the banner was never shown.
    TestBannerView* BannerView(const std::string& adUnitId) const;
    // Presses the close button of the full-screen ad; false when none is up or its button is not
    // offered yet.
    bool PressClose();
    bool HasUserConsent() const { return hasUserConsent_; }
    bool DoNotSell() const { return doNotSell_; }

    // Runs what is due; the driver calls it every frame.
    void Tick();

    void InitializeSdk(const std::optional<std::vector<std::string>>& adUnitIds) override;
    bool IsInitialized() const override { return initialized_; }
    void SetExtraParameter(const std::string& key, const std::string& value) override;
    void SetVerboseLogging(bool enabled) override { verbose_ = enabled; }
    void SetUserId(const std::string& userId) override { userIdSet_ = !userId.empty(); }
    void SetHasUserConsent(bool hasUserConsent) override { hasUserConsent_ = hasUserConsent; }
    void SetDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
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

    // A phone's adaptive banner: 50 units for a 320-unit width, in proportion.
    float GetAdaptiveBannerHeight(float width) const override;
    float GetScreenDensity() const override;

private:
    enum class Kind { Interstitial, Rewarded };
    struct FullScreenUnit {
        bool loading = false;
        bool ready = false;
        int loads = 0;
    };
    struct Showing {
        Kind kind = Kind::Interstitial;
        std::string adUnitId;
        std::string placement;
        double shownAt = 0.0;
        bool closeOffered = false;
        bool rewarded = false;
        bool closing = false;
    };
    struct Banner {
        BannerPosition position = BannerPosition::BottomCenter;
        Engine::Color background = Engine::Color::Black();
        float width = 320.0f;
        bool loaded = false;
        bool shown = false;
        int loads = 0;
        std::uint64_t generation = 0;
        Engine::Handle<TestBannerView> view;
    };
    struct Task {
        double due = 0.0;
        std::int64_t notBeforeFrame = 0;
        std::function<void()> run;
    };

    void After(double seconds, std::function<void()> run);
    void EnsureDriver();
    bool Fills(int loadNumber);
    void Load(Kind kind, const std::string& adUnitId);
    void Show(Kind kind, const std::string& adUnitId, const std::optional<std::string>& placement);
    void StepShowing();
    void Close();
    void LoadBanner(const std::string& adUnitId, std::uint64_t generation);
    void UpdateBannerView(const std::string& adUnitId);
    std::map<std::string, FullScreenUnit>& UnitsOf(Kind kind) { return kind == Kind::Rewarded ? rewarded_ : inters_; }
    const std::map<std::string, FullScreenUnit>& UnitsOf(Kind kind) const {
        return kind == Kind::Rewarded ? rewarded_ : inters_;
    }
    AdInfo InfoOf(Kind kind, const std::string& adUnitId, const std::string& placement) const;

    TestAdsSettings settings_;
    std::mt19937_64 random_;
    bool initialized_ = false;
    bool initializing_ = false;
    bool verbose_ = false;
    bool userIdSet_ = false;
    bool hasUserConsent_ = false;
    bool doNotSell_ = false;
    std::map<std::string, std::string> extras_;
    std::map<std::string, FullScreenUnit> inters_;
    std::map<std::string, FullScreenUnit> rewarded_;
    std::map<std::string, Banner> banners_;
    std::optional<Showing> showing_;
    Engine::Handle<TestFullScreenAd> screen_;
    std::vector<Task> tasks_;
    Engine::Handle<TestAdsDriver> driver_;
    std::uint64_t creativeCounter_ = 0;
};

}  // namespace Platform::AdMediation
