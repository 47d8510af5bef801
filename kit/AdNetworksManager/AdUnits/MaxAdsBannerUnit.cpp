/*
 * Keeps one mediation banner in step with what the game asked for. Initialize subscribes to the
 * SDK events and asks the loader for the banner; from then on the events move the status, and a
 * show happens only when the wish in _isShow meets a LOADED status. Either can come first: Show
 * leaves the wish for the loaded event to pick up, or finds the banner loaded and shows it itself.
 * The show cap is tested on both paths. Hide withdraws the wish, and Dispose undoes Initialize.
 */
#include "kit/AdNetworksManager/AdUnits/MaxAdsBannerUnit.h"

#include "kit/AdNetworksManager/AdsUtils.h"
#include "kit/AdNetworksManager/AmazonMaxIntegration/PubmaticIntegration.h"
#include "kit/AdNetworksManager/BannerOverlay.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"
#include "platform/AdMediation/MediationSdk.h"

namespace OvKit::AdNetworks {

using Platform::AdMediation::AdInfo;
using Platform::AdMediation::ErrorInfo;
using Platform::AdMediation::MediationSdk;

namespace {
// The backdrop is made by its first switch.
void SetOverlay(bool isShow) {
    // With no overlay instance the switch is skipped and the banner works without a backdrop.
    if (BannerOverlay* overlay = BannerOverlay::instance()) overlay->SetState(isShow);
}
}  // namespace

MaxAdsBannerUnit::MaxAdsBannerUnit(SettingsBanner& settingsToSet, AdUnitServices adServices)
    : AdUnit(settingsToSet, std::move(adServices), AdUnitType::banner) {}

// The handlers are bound to this object's address, so they must be gone before it is.
MaxAdsBannerUnit::~MaxAdsBannerUnit() { Subscribe(false); }

bool MaxAdsBannerUnit::IsMine(const std::string& adUnitId) const {
    const std::string id = Identifier();
    // A substring match: a callback id that holds the unit's id inside longer text still counts as
    // this unit's.
    return adUnitId.find(id) != std::string::npos;
}

void MaxAdsBannerUnit::Subscribe(bool add) {
    // Makes repeated calls harmless: Dispose followed by the destructor removes the handlers once.
    if (add == subscribed_) return;
    subscribed_ = add;
    auto& c = MediationSdk::Callbacks().Banner;
    // Both branches use the same bindings of method and object, so Remove names exactly what Add
    // registered. A new event needs a line in each branch.
    auto loaded = decltype(c.OnAdLoadedEvent)::Callback::Bind<&MaxAdsBannerUnit::OnBannerAdLoadedEvent>(this);
    auto failed = decltype(c.OnAdLoadFailedEvent)::Callback::Bind<&MaxAdsBannerUnit::OnBannerAdLoadFailedEvent>(this);
    auto clicked = decltype(c.OnAdClickedEvent)::Callback::Bind<&MaxAdsBannerUnit::OnBannerAdClickedEvent>(this);
    auto expanded = decltype(c.OnAdExpandedEvent)::Callback::Bind<&MaxAdsBannerUnit::OnBannerAdExpandedEvent>(this);
    auto collapsed = decltype(c.OnAdCollapsedEvent)::Callback::Bind<&MaxAdsBannerUnit::OnBannerAdCollapsedEvent>(this);
    auto pause = MonoBehaviourEvents::BoolEvent::Callback::Bind<&MaxAdsBannerUnit::OnPause>(this);
    if (add) {
        c.OnAdLoadedEvent.Add(loaded);
        c.OnAdLoadFailedEvent.Add(failed);
        c.OnAdClickedEvent.Add(clicked);
        c.OnAdExpandedEvent.Add(expanded);
        c.OnAdCollapsedEvent.Add(collapsed);
        MonoBehaviourEvents::OnApplicationPauseEvent().Add(pause);
    } else {
        c.OnAdLoadedEvent.Remove(loaded);
        c.OnAdLoadFailedEvent.Remove(failed);
        c.OnAdClickedEvent.Remove(clicked);
        c.OnAdExpandedEvent.Remove(expanded);
        c.OnAdCollapsedEvent.Remove(collapsed);
        MonoBehaviourEvents::OnApplicationPauseEvent().Remove(pause);
    }
}

void MaxAdsBannerUnit::Initialize() {
    AdUnit::Initialize();
    if (!isIdentifierValid()) return;
    Log("Initialize banner");
    // Comes before CreateBanner so that no event of the new banner is missed.
    Subscribe(true);
    PubmaticIntegration::SetBidRequestTimeoutBanner(Identifier());
    services.loader->CreateBanner(Identifier(), settings->position);
    status = AdStatus::LOADING;
    if (settings->isShowBannerOverlay && settings->isShowBannerOverlayAlways) SetOverlay(true);
    // The status is LOADING here, so this Show can only record the wish; the loaded event does the
    // showing.
    if (settings->isShowOnInit) Show();
}

void MaxAdsBannerUnit::Show() {
    if (!AdsUtils::AdsEnabled()) return;
    Log("Show banner");
    if (status == AdStatus::SHOWING) return;
    if (!IsAllowedByDailyCap()) {
        Log("Not allowed to show by daily limit!");
        return;
    }
    // Set after the cap test, so a refused request is not remembered, and before the status test,
    // so a request made during loading is.
    _isShow = true;
    if (status != AdStatus::LOADED) return;
    Log("Show banner: " + Identifier());
    if (settings->isShowBannerOverlay) SetOverlay(true);
    Log("SHOWING banner");
    status = AdStatus::SHOWING;
    MediationSdk::Sdk().ShowBanner(Identifier());
}

void MaxAdsBannerUnit::Hide() {
    if (status == AdStatus::NOT_INITIALIZED) return;
    Log("Hide");
    _isShow = false;
    MediationSdk::Sdk().HideBanner(Identifier());
    // LOADED lets a later Show go straight to the SDK without a new load.
    status = AdStatus::LOADED;
    SetOverlay(false);
}

void MaxAdsBannerUnit::OnPause(bool isPause) {
    if (!isPause && settings->isShowOnInit && IsAllowedByDailyCap()) Show();
}

void MaxAdsBannerUnit::OnBannerAdLoadedEvent(const std::string& adUnitId, const AdInfo&) {
    if (!IsMine(adUnitId)) return;
    Log("Banner Loaded");
    // Also replaces SHOWING when the SDK refreshes a visible banner; otherwise the Show below
    // would return at its SHOWING test.
    status = AdStatus::LOADED;
    if (!IsAllowedByDailyCap()) {
        // Hide also clears the wish, so later refreshes are not counted until Show is asked for
        // again.
        Hide();
        return;
    }
    if (_isShow) {
        counterShow->Add();
        Show();
    }
}

void MaxAdsBannerUnit::OnBannerAdLoadFailedEvent(const std::string& adUnitId, const ErrorInfo&) {
    if (!IsMine(adUnitId)) return;
    Log("Load failed");
    // No load is requested here. The wish stays set, so a later loaded event still shows the
    // banner.
    status = AdStatus::NOT_LOADED;
}

void MaxAdsBannerUnit::OnBannerAdClickedEvent(const std::string& adUnitId, const AdInfo&) {
    if (!IsMine(adUnitId)) return;
    Log("Clicked");
    counterClick->Add();
}

void MaxAdsBannerUnit::OnBannerAdExpandedEvent(const std::string& adUnitId, const AdInfo&) {
    if (IsMine(adUnitId)) Log("Banner expanded");
}

void MaxAdsBannerUnit::OnBannerAdCollapsedEvent(const std::string& adUnitId, const AdInfo&) {
    if (IsMine(adUnitId)) Log("Banner collapsed");
}

void MaxAdsBannerUnit::Dispose() {
    // NOT_INITIALIZED means there is no banner to destroy, which also makes a second Dispose do
    // nothing.
    if (status == AdStatus::NOT_INITIALIZED) return;
    Log("Dispose");
    PubmaticIntegration::OnDestroyClearMaxLocalExtrasIos(Identifier());
    Subscribe(false);
    MediationSdk::Sdk().DestroyBanner(Identifier());
    status = AdStatus::NOT_INITIALIZED;
}

}  // namespace OvKit::AdNetworks
