/*
 * Simulates an ad network on the desktop, with timed loads, full-screen test ads and banners.
 * Delayed work is queued by After and run by Tick, which then advances the ad on screen through
 * StepShowing. Full-screen units go from Load to ready to Show, and showing_ admits one such ad at
 * a time until Close has finished. Banners keep their own records, whose generation number
 * separates current loads from outdated ones. Results reach the game through
 * MediationSdk::Callbacks().
 */
#include "platform/AdMediation/DesktopMediationSdk.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "platform/AdMediation/MediationSdk.h"
#include "platform/AdMediation/TestAdViews.h"

namespace Platform::AdMediation {

namespace {
constexpr const char* kNetwork = "TestNetwork";
// Density-independent height of the adaptive banner for the 320-unit width.
constexpr float kAdaptiveHeightDp = 50.0f;

// The notices a phone sends when another activity covers the game, and when it comes back.
void SendCovered(bool covered) {
    // Posted rather than sent directly, so the game's focus and pause handlers do not run inside
    // the call that opens or closes an ad.
    Engine::MainThreadQueue::Post([covered] {
        Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
        if (!runtime) return;
        // The two orders mirror each other: focus is lost before the pause, and the resume comes
        // before focus returns.
        if (covered) {
            runtime->SendApplicationFocus(false);
            runtime->SendApplicationPause(true);
        } else {
            runtime->SendApplicationPause(false);
            runtime->SendApplicationFocus(true);
        }
    });
}
}  // namespace

// The generator starts from the configured seed, so the same settings and the same order of loads
// repeat the same fills.
DesktopMediationSdk::DesktopMediationSdk(TestAdsSettings settings) : settings_(std::move(settings)), random_(settings_.seed) {
    settings_.Sanitize();
}

DesktopMediationSdk::~DesktopMediationSdk() {
    if (TestAdsDriver* driver = driver_.Get()) {
        // Cleared before the object is destroyed, so a driver that lives a little longer holds no
        // pointer to a dead SDK. Queued tasks vanish unrun with tasks_, which is why they may
        // capture this.
        driver->sdk = nullptr;
        Engine::Destroy(&driver->gameObject());
    }
    if (TestFullScreenAd* screen = screen_.Get()) screen->Remove();
    for (auto& [id, banner] : banners_)
        if (TestBannerView* view = banner.view.Get()) view->Remove();
}

TestFullScreenAd* DesktopMediationSdk::FullScreenAd() const { return screen_.Get(); }

TestBannerView* DesktopMediationSdk::BannerView(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    return it == banners_.end() ? nullptr : it->second.view.Get();
}

void DesktopMediationSdk::EnsureDriver() {
    if (driver_) return;
    Engine::Runtime* runtime = Engine::Runtime::TryCurrent();
    // Without a runtime no driver is made; the next After tries again.
    if (!runtime) return;
    Engine::GameObject& object = runtime->PersistentScene().CreateObject("[TestAdsDriver]");
    Engine::DontDestroyOnLoad(object);
    auto& driver = object.AddComponent<TestAdsDriver>();
    driver.sdk = this;
    driver_ = &driver;
}

void DesktopMediationSdk::After(double seconds, std::function<void()> run) {
    EnsureDriver();
    // A task waits for its time and also for the next frame. After(0.0) called in frame 200 runs
    // in frame 201 at the earliest, so events never fire inside the call that caused them.
    // Unscaled time keeps ads going while the game clock stands still.
    tasks_.push_back({Engine::Time::UnscaledTime() + std::max(0.0, seconds), Engine::Time::FrameCount() + 1, std::move(run)});
}

void DesktopMediationSdk::Tick() {
    const double now = Engine::Time::UnscaledTime();
    const std::int64_t frame = Engine::Time::FrameCount();
    // Due tasks are moved out first because a running task may call After, and growing tasks_
    // would invalidate the iterators. They run in the order they were queued, not by due time: one
    // due at 2.0 s runs before one due at 1.5 s if it was queued first and both are ready.
    std::vector<Task> due;
    for (auto it = tasks_.begin(); it != tasks_.end();) {
        if (it->due <= now && it->notBeforeFrame <= frame) {
            due.push_back(std::move(*it));
            it = tasks_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& task : due) task.run();
    StepShowing();
}

bool DesktopMediationSdk::Fills(int loadNumber) {
    // Load numbers start at 1. With failedFirstLoads at 2, loads 1 and 2 fail and load 3 is the
    // first that can fill.
    if (loadNumber <= settings_.failedFirstLoads) return false;
    // Returns without drawing a number, so full fill leaves the random sequence untouched. The
    // draw below lies in [0, 1), so a rate of 0 never fills.
    if (settings_.fillRate >= 1.0f) return true;
    std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
    return uniform(random_) < settings_.fillRate;
}

AdInfo DesktopMediationSdk::InfoOf(Kind kind, const std::string& adUnitId, const std::string& placement) const {
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = kind == Kind::Rewarded ? "REWARDED" : "INTER";
    info.networkName = kNetwork;
    info.networkPlacement = "test-" + adUnitId;
    info.placement = placement;
    // Only a successful Show raises the counter, so the events of one showing share the same
    // creative name.
    info.creativeIdentifier = fmt::format("test-creative-{}", creativeCounter_);
    info.revenue = kind == Kind::Rewarded ? settings_.rewardedRevenue : settings_.interstitialRevenue;
    info.revenuePrecision = "exact";
    return info;
}

void DesktopMediationSdk::InitializeSdk(const std::optional<std::vector<std::string>>& adUnitIds) {
    // A second call is ignored both while the first is pending and after it has finished.
    if (initialized_ || initializing_) return;
    initializing_ = true;
    Engine::Log::Info("Test ads: initialising ({} ad units listed, test mode)",
                      adUnitIds ? std::to_string(adUnitIds->size()) : std::string("no"));
    After(settings_.initDelay, [this] {
        initializing_ = false;
        // Set before the event, so a listener that asks for a ready ad already sees an initialised
        // SDK.
        initialized_ = true;
        MediationSdk::Callbacks().OnSdkInitializedEvent.Invoke(SdkConfiguration{true, "US", true});
    });
}

void DesktopMediationSdk::SetExtraParameter(const std::string& key, const std::string& value) { extras_[key] = value; }

void DesktopMediationSdk::ShowMediationDebugger() { Engine::Log::Info("Test ads: the mediation debugger has nothing to show in test mode"); }

void DesktopMediationSdk::Load(Kind kind, const std::string& adUnitId) {
    FullScreenUnit& unit = UnitsOf(kind)[adUnitId];
    if (unit.loading || unit.ready) return;  // one load at a time; a ready ad stays ready
    unit.loading = true;
    const int number = ++unit.loads;
    // Decided when the load is requested, so the random sequence follows the order of requests and
    // not the order of completion.
    const bool fills = Fills(number);
    After(settings_.loadDelay, [this, kind, adUnitId, fills] {
        FullScreenUnit& u = UnitsOf(kind)[adUnitId];
        // Cleared before the events, so a listener told of a failure can call Load again at once.
        u.loading = false;
        AdFormatCallbacks& events =
            kind == Kind::Rewarded ? MediationSdk::Callbacks().Rewarded : MediationSdk::Callbacks().Interstitial;
        if (fills) {
            u.ready = true;
            events.OnAdLoadedEvent.Invoke(adUnitId, InfoOf(kind, adUnitId, ""));
        } else {
            events.OnAdLoadFailedEvent.Invoke(adUnitId, ErrorInfo{ErrorCode::NoFill, "No Fill", 204, "test network: no fill",
                                                                  "TestNetwork: no fill"});
        }
    });
}

void DesktopMediationSdk::LoadInterstitial(const std::string& adUnitId) { Load(Kind::Interstitial, adUnitId); }
void DesktopMediationSdk::LoadRewardedAd(const std::string& adUnitId) { Load(Kind::Rewarded, adUnitId); }

bool DesktopMediationSdk::IsInterstitialReady(const std::string& adUnitId) const {
    auto it = inters_.find(adUnitId);
    // An ad loaded during initialisation is reported ready only after that has finished. An
    // unknown id gives false and creates no unit.
    return initialized_ && it != inters_.end() && it->second.ready;
}

bool DesktopMediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    auto it = rewarded_.find(adUnitId);
    return initialized_ && it != rewarded_.end() && it->second.ready;
}

void DesktopMediationSdk::ShowInterstitial(const std::string& adUnitId, const std::optional<std::string>& placement,
                                           const std::optional<std::string>&) {
    Show(Kind::Interstitial, adUnitId, placement);
}

void DesktopMediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::optional<std::string>& placement,
                                         const std::optional<std::string>&) {
    Show(Kind::Rewarded, adUnitId, placement);
}

void DesktopMediationSdk::Show(Kind kind, const std::string& adUnitId, const std::optional<std::string>& placement) {
    AdFormatCallbacks& events =
        kind == Kind::Rewarded ? MediationSdk::Callbacks().Rewarded : MediationSdk::Callbacks().Interstitial;
    const std::string where = placement.value_or("");
    FullScreenUnit& unit = UnitsOf(kind)[adUnitId];
    if (showing_ || !unit.ready) {
        // An ad already on screen takes precedence over a unit that is not ready. The error is
        // fixed here, since showing_ may have changed by the time the event goes out. A refused ad
        // keeps its ready state.
        const ErrorInfo error = showing_ ? ErrorInfo{ErrorCode::FullscreenAdAlreadyShowing, "Another ad is showing", 0, "", ""}
                                         : ErrorInfo{ErrorCode::FullscreenAdNotReady, "Ad not ready", 0, "", ""};
        After(0.0, [kind, adUnitId, where, error, this, &events] {
            events.OnAdDisplayFailedEvent.Invoke(adUnitId, error, InfoOf(kind, adUnitId, where));
        });
        return;
    }
    // A loaded ad is good for one showing. Load accepts the unit again from here on, even while
    // this ad is still on screen.
    unit.ready = false;
    ++creativeCounter_;
    showing_ = Showing{kind, adUnitId, where, Engine::Time::UnscaledTime(), false, false, false};
    screen_ = &TestFullScreenAd::Open(kind == Kind::Rewarded, adUnitId, where, [this] { PressClose(); });
    SendCovered(true);
    const AdInfo info = InfoOf(kind, adUnitId, where);
    // The displayed event always precedes the revenue event, as both go out from one task.
    After(0.0, [&events, adUnitId, info] {
        events.OnAdDisplayedEvent.Invoke(adUnitId, info);
        events.OnAdRevenuePaidEvent.Invoke(adUnitId, info);
    });
    // Puts the first countdown text on screen without waiting for the next Tick.
    StepShowing();
}

void DesktopMediationSdk::StepShowing() {
    if (!showing_ || showing_->closing) return;
    // The reference stays valid while the reward listeners run: Close only marks the showing, and
    // a later task resets it.
    Showing& s = *showing_;
    const double onScreen = Engine::Time::UnscaledTime() - s.shownAt;
    const bool rewardedAd = s.kind == Kind::Rewarded;
    if (rewardedAd && !s.rewarded && onScreen >= settings_.rewardAfter) {
        // Marked before the event, so each showing grants its reward once.
        s.rewarded = true;
        const AdInfo info = InfoOf(s.kind, s.adUnitId, s.placement);
        MediationSdk::Callbacks().Rewarded.OnAdReceivedRewardEvent.Invoke(s.adUnitId, Reward{"coins", 1}, info);
    }
    if (!showing_ || showing_->closing) return;  // a listener may have closed it
    // The close button has its own timer. If it comes up before the reward time, closing then ends
    // the ad without a reward.
    if (!s.closeOffered && onScreen >= settings_.closeButtonAfter) {
        s.closeOffered = true;
        if (TestFullScreenAd* screen = screen_.Get()) screen->OfferClose();
    }
    if (TestFullScreenAd* screen = screen_.Get()) {
        std::string status;
        // A rewarded ad counts down to its reward, even when the close button is already offered.
        // Rounding up keeps the text from reaching 0 early: with 1.8 s left it reads "2 s".
        if (rewardedAd) {
            status = s.rewarded ? "Reward granted: you can close the ad"
                                : fmt::format("Reward in {:.0f} s", std::ceil(settings_.rewardAfter - onScreen));
        } else {
            status = s.closeOffered ? "You can close the ad"
                                    : fmt::format("Close in {:.0f} s", std::ceil(settings_.closeButtonAfter - onScreen));
        }
        screen->SetStatus(status);
    }
    // A headless run has nobody to press the button, so the ad closes itself. With a reward after
    // 5 s, the button after 3 s and a delay of 1 s, a rewarded ad closes at 6 s and an
    // interstitial at 4 s.
    const double headlessClose =
        (rewardedAd ? std::max(settings_.rewardAfter, settings_.closeButtonAfter) : settings_.closeButtonAfter) +
        settings_.headlessCloseDelay;
    if (Engine::Application::IsHeadless() && onScreen >= headlessClose) Close();
}

bool DesktopMediationSdk::PressClose() {
    // False means nothing was closed: no ad is up, it is closing already, or the button is not
    // offered yet.
    if (!showing_ || showing_->closing || !showing_->closeOffered) return false;
    Close();
    return true;
}

void DesktopMediationSdk::Close() {
    if (!showing_ || showing_->closing) return;
    // Closing has two steps. The view goes now, but showing_ stays set until the queued task runs,
    // so a Show in between is refused as already showing.
    showing_->closing = true;
    if (TestFullScreenAd* screen = screen_.Get()) screen->Remove();
    screen_.Reset();
    SendCovered(false);
    const Kind kind = showing_->kind;
    // Copied out of showing_, because the task resets it before it reports the close.
    const AdInfo info = InfoOf(kind, showing_->adUnitId, showing_->placement);
    const std::string adUnitId = showing_->adUnitId;
    // The game hears of the close once it has been resumed.
    After(0.0, [this, kind, adUnitId, info] {
        // Reset before the event, so a listener may show the next ad straight away.
        showing_.reset();
        AdFormatCallbacks& events =
            kind == Kind::Rewarded ? MediationSdk::Callbacks().Rewarded : MediationSdk::Callbacks().Interstitial;
        events.OnAdHiddenEvent.Invoke(adUnitId, info);
    });
}

// The test network has no use for these parameters, so they are accepted and dropped.
void DesktopMediationSdk::SetInterstitialExtraParameter(const std::string&, const std::string&, const std::string&) {}
void DesktopMediationSdk::SetInterstitialLocalExtraParameter(const std::string&, const std::string&, std::any) {}
void DesktopMediationSdk::SetRewardedAdLocalExtraParameter(const std::string&, const std::string&, std::any) {}
void DesktopMediationSdk::SetBannerLocalExtraParameter(const std::string&, const std::string&, std::any) {}

void DesktopMediationSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    Banner& banner = banners_[adUnitId];
    if (TestBannerView* view = banner.view.Get()) view->Remove();
    // Creating an existing banner again raises its generation, say from 4 to 5, so loads and
    // refreshes still queued with 4 do nothing.
    const std::uint64_t generation = banner.generation + 1;
    // Width, background and the shown state fall back to their defaults, so they have to be set
    // after CreateBanner.
    banner = Banner{};
    banner.generation = generation;
    banner.position = position;
    LoadBanner(adUnitId, generation);
}

void DesktopMediationSdk::LoadBanner(const std::string& adUnitId, std::uint64_t generation) {
    auto it = banners_.find(adUnitId);
    // This test also ends the refresh chain, in which each finished load queues the next one. With
    // a load delay of 1 s and a refresh of 30 s, loads start about 31 s apart.
    if (it == banners_.end() || it->second.generation != generation) return;
    const int number = ++it->second.loads;
    const bool fills = Fills(number);
    After(settings_.loadDelay, [this, adUnitId, generation, fills] {
        auto found = banners_.find(adUnitId);
        if (found == banners_.end() || found->second.generation != generation) return;  // destroyed meanwhile
        Banner& banner = found->second;
        AdInfo info;
        info.adUnitIdentifier = adUnitId;
        info.adFormat = "BANNER";
        info.networkName = kNetwork;
        info.networkPlacement = "test-" + adUnitId;
        info.creativeIdentifier = fmt::format("test-banner-{}", banner.loads);
        info.revenue = settings_.bannerRevenue;
        info.revenuePrecision = "exact";
        if (fills) {
            // A later load that fails does not clear this, so the banner keeps counting as loaded.
            banner.loaded = true;
            UpdateBannerView(adUnitId);
            MediationSdk::Callbacks().Banner.OnAdLoadedEvent.Invoke(adUnitId, info);
            // Looked up again because a listener of the loaded event may have destroyed the
            // banner. Revenue is reported only if the banner is shown when its load completes.
            if (banners_.count(adUnitId) && banners_[adUnitId].shown)
                MediationSdk::Callbacks().Banner.OnAdRevenuePaidEvent.Invoke(adUnitId, info);
        } else {
            MediationSdk::Callbacks().Banner.OnAdLoadFailedEvent.Invoke(
                adUnitId, ErrorInfo{ErrorCode::NoFill, "No Fill", 204, "test network: no fill", "TestNetwork: no fill"});
        }
        // The SDK's own refresh (after a failure too).
        After(settings_.bannerRefresh, [this, adUnitId, generation] { LoadBanner(adUnitId, generation); });
    });
}

void DesktopMediationSdk::UpdateBannerView(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return;
    Banner& banner = it->second;
    // The view is made when the banner is first shown. From then on it is kept and laid out even
    // while hidden.
    if (!banner.shown && !banner.view) return;
    if (!banner.view) banner.view = &TestBannerView::Create(adUnitId);
    TestBannerView* view = banner.view.Get();
    if (!view) return;
    const float density = GetScreenDensity();
    // Sizes are kept in density-independent units and scaled here: a width of 320 at density 2
    // gives 640 pixels.
    view->Layout(banner.position, banner.width * density, GetAdaptiveBannerHeight(banner.width) * density,
                 banner.background, banner.loaded);
    view->SetVisible(banner.shown);
}

void DesktopMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color) {
    banners_[adUnitId].background = color;
    UpdateBannerView(adUnitId);
}

void DesktopMediationSdk::SetBannerWidth(const std::string& adUnitId, float width) {
    // The finite test is needed because NaN would pass the comparison with 0.
    if (!std::isfinite(width) || width <= 0.0f) {
        Engine::Log::Warning("Test ads: banner width {} ignored", width);
        return;
    }
    banners_[adUnitId].width = width;
    UpdateBannerView(adUnitId);
}

void DesktopMediationSdk::ShowBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) {
        Engine::Log::Warning("Test ads: ShowBanner for a banner never created");
        return;
    }
    // A banner may be shown before its load completes; the view then learns from the loaded flag
    // that there is no ad yet.
    it->second.shown = true;
    UpdateBannerView(adUnitId);
}

void DesktopMediationSdk::HideBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return;
    // Only the visibility changes: the view is kept and the refresh loads go on.
    it->second.shown = false;
    UpdateBannerView(adUnitId);
}

void DesktopMediationSdk::DestroyBanner(const std::string& adUnitId) {
    auto it = banners_.find(adUnitId);
    if (it == banners_.end()) return;
    if (TestBannerView* view = it->second.view.Get()) view->Remove();
    // A queued load or refresh that finds no record does nothing.
    banners_.erase(it);
}

float DesktopMediationSdk::GetAdaptiveBannerHeight(float width) const {
    // The height grows in proportion to the width: BANNER_WIDTH gives 50, and twice that width
    // gives 100.
    return kAdaptiveHeightDp * (width / MediationSdk::BANNER_WIDTH);
}

float DesktopMediationSdk::GetScreenDensity() const { return Engine::Screen::Density(); }

}  // namespace Platform::AdMediation
