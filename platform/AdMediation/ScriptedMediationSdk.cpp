/*
 * Stands in for the mediation SDK from memory, with data going two ways. Calls that request or
 * change something append a text line to calls_, and most also store their arguments in a map, set
 * or vector that the test reads back; the queries leave no line. In the other direction the Fire
 * methods update readiness or the initialised flag first, where they touch it, and then invoke the
 * matching event in the shared MediationSdk::Callbacks(), with details built by InfoFor. Loading
 * and showing leave readiness alone, so a test has to follow them with SetReady or a Fire call.
 */
#include "platform/AdMediation/ScriptedMediationSdk.h"

#include <fmt/format.h>

#include "engine/device/Screen.h"
#include "platform/AdMediation/MediationSdk.h"

namespace Platform::AdMediation {

namespace {
// One flat map holds the local extras of every format, so the key joins all three parts, as in
// "INTER|unit1|key". The setters pass the format as a literal while LocalExtra takes it from
// Name(), so the two must stay spelled alike or lookups find nothing.
std::string LocalExtraKey(const char* format, const std::string& adUnitId, const std::string& key) {
    return std::string(format) + "|" + adUnitId + "|" + key;
}
// The quotes keep an absent text apart from one that reads the same: no placement gives none, a
// placement called none gives "none".
std::string Opt(const std::optional<std::string>& text) { return text ? "\"" + *text + "\"" : "none"; }
}  // namespace

AdFormatCallbacks& ScriptedMediationSdk::EventsOf(Format format) {
    MediationCallbacks& c = MediationSdk::Callbacks();
    switch (format) {
        case Format::Interstitial: return c.Interstitial;
        case Format::Rewarded: return c.Rewarded;
        case Format::Banner: return c.Banner;
        case Format::MRec: return c.MRec;
    }
    // Reached only by a value outside the enum; the switch has no default, so the function still
    // needs a return here.
    return c.MRec;
}

// The text goes into AdInfo::adFormat and into the local extra keys, so changing it affects both
// the callbacks and LocalExtra.
const char* ScriptedMediationSdk::Name(Format format) {
    switch (format) {
        case Format::Interstitial: return "INTER";
        case Format::Rewarded: return "REWARDED";
        case Format::Banner: return "BANNER";
        case Format::MRec: return "MREC";
    }
    return "";
}

// Matches the start of the line only, so a short prefix counts more: "LoadInterstitial a" also
// counts a load of unit "ab". LoadCount compares the whole identifier.
int ScriptedMediationSdk::CountOf(const std::string& callPrefix) const {
    int n = 0;
    for (const auto& line : calls_)
        if (line.rfind(callPrefix, 0) == 0) ++n;
    return n;
}

// Banners have no load call of their own, so creating one counts as its load; MRec takes the same
// branch.
int ScriptedMediationSdk::LoadCount(Format format, const std::string& adUnitId) const {
    const char* name = format == Format::Interstitial ? "LoadInterstitial " :
                       format == Format::Rewarded     ? "LoadRewardedAd " :
                                                        "CreateBanner ";
    int n = 0;
    const std::string exact = name + adUnitId;
    // A load line ends after the identifier, but a banner line goes on with the position.
    // Accepting either the exact text or the text plus a space covers both, and keeps unit "a"
    // from counting "ab".
    for (const auto& line : calls_)
        if (line == exact || line.rfind(exact + " ", 0) == 0) ++n;
    return n;
}

const std::any& ScriptedMediationSdk::LocalExtra(Format format, const std::string& adUnitId,
                                                 const std::string& key) const {
    // Static because the method returns a reference, which has to outlive the call when nothing
    // was stored.
    static const std::any none;
    auto it = localExtras_.find(LocalExtraKey(Name(format), adUnitId, key));
    return it == localExtras_.end() ? none : it->second;
}

// The pointer leads into the map and stays valid while the SDK object lives, since entries are
// never erased, even by DestroyBanner. Later banner calls for the unit show through it.
const ScriptedMediationSdk::BannerState* ScriptedMediationSdk::Banner(const std::string& adUnitId) const {
    auto it = banners_.find(adUnitId);
    return it == banners_.end() ? nullptr : &it->second;
}

// Every format but Rewarded lands in the interstitial set, which is why the Fire methods test the
// format before calling this.
void ScriptedMediationSdk::SetReady(Format format, const std::string& adUnitId, bool ready) {
    auto& set = format == Format::Rewarded ? readyRewarded_ : readyInterstitials_;
    if (ready) set.insert(adUnitId);
    else set.erase(adUnitId);
}

// Revenue stays 0 here; FireRevenuePaid fills it in on its own copy.
AdInfo ScriptedMediationSdk::InfoFor(Format format, const std::string& adUnitId) const {
    AdInfo info;
    info.adUnitIdentifier = adUnitId;
    info.adFormat = Name(format);
    info.networkName = "ScriptedNetwork";
    info.networkPlacement = "scripted-placement";
    info.creativeIdentifier = "scripted-creative";
    info.revenuePrecision = "exact";
    const auto& shows = format == Format::Rewarded ? rewardedShows_ : interShows_;
    // Walks from the newest show back and stops at the first one of this unit. After shows with
    // "menu" and then "shop" the placement is "shop"; if the newest show had no placement the
    // result is empty, not the older one's.
    for (auto it = shows.rbegin(); it != shows.rend(); ++it)
        if (it->adUnitId == adUnitId) {
            info.placement = it->placement.value_or("");
            break;
        }
    return info;
}

void ScriptedMediationSdk::FireSdkInitialized(SdkConfiguration configuration) {
    // Set before the event so that a handler asking IsInitialized() gets true. The flag goes up
    // even when the configuration reports an unsuccessful start.
    initialized_ = true;
    MediationSdk::Callbacks().OnSdkInitializedEvent.Invoke(configuration);
}

void ScriptedMediationSdk::FireLoaded(Format format, const std::string& adUnitId) {
    // Readiness comes before the event, so a handler that checks IsInterstitialReady or
    // IsRewardedAdReady and shows at once finds the ad ready.
    if (format == Format::Interstitial || format == Format::Rewarded) SetReady(format, adUnitId, true);
    EventsOf(format).OnAdLoadedEvent.Invoke(adUnitId, InfoFor(format, adUnitId));
}

void ScriptedMediationSdk::FireLoadFailed(Format format, const std::string& adUnitId, ErrorInfo error) {
    if (format == Format::Interstitial || format == Format::Rewarded) SetReady(format, adUnitId, false);
    EventsOf(format).OnAdLoadFailedEvent.Invoke(adUnitId, error);
}

void ScriptedMediationSdk::FireDisplayed(Format format, const std::string& adUnitId) {
    // This is where a shown ad stops being ready; the Show calls only record the request, so until
    // this fires the unit still answers ready.
    if (format == Format::Interstitial || format == Format::Rewarded) SetReady(format, adUnitId, false);
    EventsOf(format).OnAdDisplayedEvent.Invoke(adUnitId, InfoFor(format, adUnitId));
}

void ScriptedMediationSdk::FireDisplayFailed(Format format, const std::string& adUnitId, ErrorInfo error) {
    if (format == Format::Interstitial || format == Format::Rewarded) SetReady(format, adUnitId, false);
    EventsOf(format).OnAdDisplayFailedEvent.Invoke(adUnitId, error, InfoFor(format, adUnitId));
}

void ScriptedMediationSdk::FireClicked(Format format, const std::string& adUnitId) {
    EventsOf(format).OnAdClickedEvent.Invoke(adUnitId, InfoFor(format, adUnitId));
}

// Leaves readiness as it is, so an ad that was fired as loaded while the previous one was on
// screen is still ready after the close.
void ScriptedMediationSdk::FireHidden(Format format, const std::string& adUnitId) {
    EventsOf(format).OnAdHiddenEvent.Invoke(adUnitId, InfoFor(format, adUnitId));
}

void ScriptedMediationSdk::FireRevenuePaid(Format format, const std::string& adUnitId, double revenue) {
    AdInfo info = InfoFor(format, adUnitId);
    info.revenue = revenue;
    EventsOf(format).OnAdRevenuePaidEvent.Invoke(adUnitId, info);
}

// Independent of FireHidden, so a test can deliver the reward before the close, after it or not at
// all.
void ScriptedMediationSdk::FireReward(const std::string& adUnitId, Reward reward) {
    MediationSdk::Callbacks().Rewarded.OnAdReceivedRewardEvent.Invoke(adUnitId, reward,
                                                                       InfoFor(Format::Rewarded, adUnitId));
}

void ScriptedMediationSdk::FireExpanded(const std::string& adUnitId) {
    MediationSdk::Callbacks().Banner.OnAdExpandedEvent.Invoke(adUnitId, InfoFor(Format::Banner, adUnitId));
}

void ScriptedMediationSdk::FireCollapsed(const std::string& adUnitId) {
    MediationSdk::Callbacks().Banner.OnAdCollapsedEvent.Invoke(adUnitId, InfoFor(Format::Banner, adUnitId));
}

// Only notes the request; IsInitialized() stays false until FireSdkInitialized. No list is
// recorded as "InitializeSdk", an empty list as "InitializeSdk []" and two units as "InitializeSdk
// [a, b]".
void ScriptedMediationSdk::InitializeSdk(const std::optional<std::vector<std::string>>& adUnitIds) {
    ++initializeCount_;
    lastInitUnits_ = adUnitIds;
    Record(adUnitIds ? fmt::format("InitializeSdk [{}]", fmt::join(*adUnitIds, ", ")) : "InitializeSdk");
}

void ScriptedMediationSdk::SetExtraParameter(const std::string& key, const std::string& value) {
    extras_[key] = value;
    Record("SetExtraParameter " + key + " " + value);
}

void ScriptedMediationSdk::SetVerboseLogging(bool enabled) {
    verbose_ = enabled;
    Record(fmt::format("SetVerboseLogging {}", enabled));
}

// The recorded line leaves the identifier out; UserId() returns it.
void ScriptedMediationSdk::SetUserId(const std::string& userId) {
    userId_ = userId;
    Record("SetUserId");
}

void ScriptedMediationSdk::SetHasUserConsent(bool hasUserConsent) {
    // Stored as an optional so that a test can tell "never set" from an explicit false.
    hasUserConsent_ = hasUserConsent;
    Record(fmt::format("SetHasUserConsent {}", hasUserConsent));
}

void ScriptedMediationSdk::SetDoNotSell(bool doNotSell) {
    doNotSell_ = doNotSell;
    Record(fmt::format("SetDoNotSell {}", doNotSell));
}

void ScriptedMediationSdk::ShowMediationDebugger() {
    ++debuggerShows_;
    Record("ShowMediationDebugger");
}

void ScriptedMediationSdk::LoadInterstitial(const std::string& adUnitId) { Record("LoadInterstitial " + adUnitId); }

bool ScriptedMediationSdk::IsInterstitialReady(const std::string& adUnitId) const {
    return readyInterstitials_.count(adUnitId) > 0;
}

// Readiness is not checked, so a show of an unready ad is recorded like any other. The stored
// entry also gives InfoFor its placement. A line reads: ShowInterstitial unit1 "menu" none.
void ScriptedMediationSdk::ShowInterstitial(const std::string& adUnitId, const std::optional<std::string>& placement,
                                            const std::optional<std::string>& customData) {
    interShows_.push_back({adUnitId, placement, customData});
    Record("ShowInterstitial " + adUnitId + " " + Opt(placement) + " " + Opt(customData));
}

void ScriptedMediationSdk::SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                                         const std::string& value) {
    interExtras_[adUnitId][key] = value;
    Record("SetInterstitialExtraParameter " + adUnitId + " " + key + " " + value);
}

void ScriptedMediationSdk::SetInterstitialLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                                              std::any value) {
    // The value can be of any type and has no general text form, so the recorded line below
    // carries only the unit and key.
    localExtras_[LocalExtraKey("INTER", adUnitId, key)] = std::move(value);
    Record("SetInterstitialLocalExtraParameter " + adUnitId + " " + key);
}

void ScriptedMediationSdk::LoadRewardedAd(const std::string& adUnitId) { Record("LoadRewardedAd " + adUnitId); }

bool ScriptedMediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
    return readyRewarded_.count(adUnitId) > 0;
}

void ScriptedMediationSdk::ShowRewardedAd(const std::string& adUnitId, const std::optional<std::string>& placement,
                                          const std::optional<std::string>& customData) {
    rewardedShows_.push_back({adUnitId, placement, customData});
    Record("ShowRewardedAd " + adUnitId + " " + Opt(placement) + " " + Opt(customData));
}

void ScriptedMediationSdk::SetRewardedAdLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                                            std::any value) {
    localExtras_[LocalExtraKey("REWARDED", adUnitId, key)] = std::move(value);
    Record("SetRewardedAdLocalExtraParameter " + adUnitId + " " + key);
}

void ScriptedMediationSdk::CreateBanner(const std::string& adUnitId, BannerPosition position) {
    BannerState& banner = banners_[adUnitId];
    // Creating a unit again starts it afresh: colour, width, shown and destroyed return to their
    // defaults. Colour or width set before this call is therefore lost.
    banner = BannerState{};
    banner.position = position;
    Record(fmt::format("CreateBanner {} {}", adUnitId, ToString(position)));
}

void ScriptedMediationSdk::SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color) {
    // The index operator makes a default entry when the unit has none, so the banner setters work
    // in any order without failing.
    banners_[adUnitId].backgroundColor = color;
    Record(fmt::format("SetBannerBackgroundColor {} {} {} {} {}", adUnitId, color.r, color.g, color.b, color.a));
}

void ScriptedMediationSdk::SetBannerWidth(const std::string& adUnitId, float width) {
    banners_[adUnitId].width = width;
    Record(fmt::format("SetBannerWidth {} {}", adUnitId, width));
}

void ScriptedMediationSdk::ShowBanner(const std::string& adUnitId) {
    banners_[adUnitId].shown = true;
    Record("ShowBanner " + adUnitId);
}

void ScriptedMediationSdk::HideBanner(const std::string& adUnitId) {
    banners_[adUnitId].shown = false;
    Record("HideBanner " + adUnitId);
}

// The entry stays in the map with destroyed set, so a test can still inspect it. A later
// ShowBanner sets shown again but leaves destroyed true; only CreateBanner clears it.
void ScriptedMediationSdk::DestroyBanner(const std::string& adUnitId) {
    BannerState& banner = banners_[adUnitId];
    banner.shown = false;
    banner.destroyed = true;
    Record("DestroyBanner " + adUnitId);
}

void ScriptedMediationSdk::SetBannerLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                                        std::any value) {
    localExtras_[LocalExtraKey("BANNER", adUnitId, key)] = std::move(value);
    Record("SetBannerLocalExtraParameter " + adUnitId + " " + key);
}

// Scales in proportion to the width: with the default height of 50 for 320 units, a width of 640
// gives 50 * (640 / 320) = 100.
float ScriptedMediationSdk::GetAdaptiveBannerHeight(float width) const {
    return adaptiveBannerHeight * (width / MediationSdk::BANNER_WIDTH);
}

float ScriptedMediationSdk::GetScreenDensity() const {
    // Only a positive value overrides; zero or a negative number falls back to the engine screen.
    return screenDensity > 0.0f ? screenDensity : Engine::Screen::Density();
}

}  // namespace Platform::AdMediation
