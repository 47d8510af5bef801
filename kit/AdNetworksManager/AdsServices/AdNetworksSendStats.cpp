/*
 * Turns the mediation SDK's revenue callbacks into analytics events. The constructor subscribes
 * one handler to four ad formats, and Dispose or the destructor removes it again.
 * SetMessageImpression keeps a text per ad kind, and the handler takes it out through PickMessage
 * when revenue of that kind arrives, so the text must be set before the callback comes.
 */
#include "kit/AdNetworksManager/AdsServices/AdNetworksSendStats.h"

#include <vector>

#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "platform/AdMediation/MediationSdk.h"
#include "platform/AppServices/Analytics.h"

namespace OvKit::AdNetworks {

namespace {
using Platform::AdMediation::MediationSdk;
using RevenueDelegate = Engine::Delegate<void(const std::string&, const Platform::AdMediation::AdInfo&)>;

// Add and Remove each get a delegate built anew here, so both must bind the same method and object
// for Remove to find its entry.
RevenueDelegate RevenueOf(AdNetworksSendStats* stats) {
    return RevenueDelegate::Bind<&AdNetworksSendStats::OnAdRevenuePaidEvent>(stats);
}

// Subscribing and unsubscribing both go through this one list, so a format added here is covered
// by both.
template <class F>
void ForEachFormat(F&& f) {
    auto& callbacks = MediationSdk::Callbacks();
    f(callbacks.Interstitial);
    f(callbacks.Rewarded);
    f(callbacks.Banner);
    f(callbacks.MRec);
}
}  // namespace

AdNetworksSendStats::AdNetworksSendStats() {
    ForEachFormat([this](auto& format) { format.OnAdRevenuePaidEvent.Add(RevenueOf(this)); });
    subscribed_ = true;
}

AdNetworksSendStats::~AdNetworksSendStats() { Dispose(); }

void AdNetworksSendStats::Dispose() {
    // Lets the destructor run after an explicit Dispose without removing the handlers twice.
    if (!subscribed_) return;
    ForEachFormat([this](auto& format) { format.OnAdRevenuePaidEvent.Remove(RevenueOf(this)); });
    subscribed_ = false;
}

void AdNetworksSendStats::SetMessageImpression(AdUnitType type, const std::string& message) {
    Log(std::string("impression_message set ") + ToString(type) + " = " + message + " ");
    // A text not yet picked is overwritten; only the latest one per kind is kept.
    _lastShowedAdUnits[type] = message;
}

std::optional<std::string> AdNetworksSendStats::PickMessage(AdUnitType type) {
    auto it = _lastShowedAdUnits.find(type);
    if (it == _lastShowedAdUnits.end()) return std::nullopt;
    std::string text = std::move(it->second);
    // A moved-from string has no specified content, so it is cleared explicitly. The entry itself
    // stays, and a second pick therefore returns "" and not nullopt.
    it->second.clear();
    Log(std::string("impression_message pick ") + ToString(type) + " = " + text + " ");
    return text;
}

AdUnitType AdNetworksSendStats::TypeOfFormat(const std::string& adFormat) {
    // The order of the tests matters: a format containing both words, such as "REWARDED_INTER",
    // counts as rewarded. The search is case-sensitive, and a text such as "MREC" matches nothing
    // and gives none.
    if (adFormat.find("REWARDED") != std::string::npos) return AdUnitType::rewarded_video;
    if (adFormat.find("INTER") != std::string::npos) return AdUnitType::interstitial;
    if (adFormat.find("BANNER") != std::string::npos) return AdUnitType::banner;
    return AdUnitType::none;
}

void AdNetworksSendStats::OnAdRevenuePaidEvent(const std::string& adUnitId, const Platform::AdMediation::AdInfo& adInfo) {
    // Returning before PickMessage leaves a stored text in place for a later event.
    if (!AdnetworksSettings::i().isSendImpressionEvent) return;
    Log("Send ad_impression");
    // No text handed over: the parameter carries the empty text.
    const std::string calledFrom = PickMessage(TypeOfFormat(adInfo.adFormat)).value_or("");
    const std::vector<Platform::AppServices::Parameter> parameters = {
        {"ad_platform", std::string("MaxAds")},
        {"ad_source", adInfo.networkName},
        {"ad_unit_name", adUnitId},
        {"ad_format", adInfo.adFormat},
        {"value", adInfo.revenue},
        {"currency", std::string("USD")},
        {"precision", adInfo.revenuePrecision},
        {"NetworkPlacement", adInfo.networkPlacement},
        {"Placement", adInfo.placement},
        {"CreativeIdentifier", adInfo.creativeIdentifier},
        {"CalledFrom", calledFrom},
    };
    Platform::AppServices::Analytics::LogEvent(EVENT_NAME, parameters);
    Log("SEND event with data: " + adUnitId + ", " + adInfo.networkName + ", " + adInfo.adFormat +
        ", CALLED_FROM: " + calledFrom);
}

void AdNetworksSendStats::Log(const std::string& message) { OvLogger::Log("###Impressions:" + message); }

}  // namespace OvKit::AdNetworks
