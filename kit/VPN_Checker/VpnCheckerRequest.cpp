/*
 * Runs the sanity check request and reports how it ended through one of two callbacks. Send queues
 * SendRequest until IsCanSend holds; SendRequest scans for a tunnel, keeps the result in the
 * members and starts the web request. Success and failure meet in _PostRequest, and a readable
 * answer first passes the analytics check. The web callbacks hold a weak copy of self_, so an
 * answer that arrives after destruction is dropped.
 */
#include "kit/VPN_Checker/VpnCheckerRequest.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/Application.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/KindralApi/KindralApiDependencies.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/OvNetworking/OvNetworking.h"
#include "kit/OvUtils/OvNetworking/OvWebRequest.h"
#include "kit/OvUtils/OvNetworking/UrlBuilder.h"
#include "kit/ScoreStatsSender/ScoreSenderUtils.h"
#include "kit/VPN_Checker/VpnDetector.h"
#include "platform/AppServices/Analytics.h"

namespace OvKit::VpnChecker {
namespace {

using Dependencies = KindralApi::KindralApiDependencies;

const char* Text(bool value) { return value ? "true" : "false"; }

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

void Log(const std::string& message, bool isSensitive = false) {
    OvLogger::Log("VpnCheck: " + message, isSensitive, false);
}

// The package, the version, then the identifiers and the consent parameters merged in.
ScoreSenderUtils::Dictionary WithIdentifiers(ScoreSenderUtils::Dictionary d) {
    // Read anew at each call, so the query and the analytics event each carry the identifiers
    // current at that moment.
    const Dependencies& deps = Dependencies::Current();
    ScoreSenderUtils::Add(d, deps.getIdentifiers(false, true));
    ScoreSenderUtils::Add(d, deps.consentDataParams());
    return d;
}

}  // namespace

VpnCheckerRequest::VpnCheckerRequest(std::function<void()> callback, std::function<void()> callbackError)
    : _callback(std::move(callback)),
      _callbackError(std::move(callbackError)),
      self_(std::make_shared<VpnCheckerRequest*>(this)) {
    IsSkipVpnCheck.emplace("vpn_check_skip", false);
    IsSendAnalytics.emplace("vpn_check_send_analytics", true);
    sendCondition = std::make_unique<ConditionWaitActionQueue>([this] { return IsCanSend(); }, 0.0f);
    Log("Send request...");
}

VpnCheckerRequest::~VpnCheckerRequest() = default;

bool VpnCheckerRequest::IsCanSend() const {
    // Both parts are needed: without the getters the query would be built from identifiers that
    // are not ready yet.
    return OvNetworking::isInternetConnectionAvailable() && Dependencies::Current().isGettersDone();
}

void VpnCheckerRequest::Send() {
    // Raised before the wait, so the time spent waiting for a network also counts as retrieving.
    IsRetrievingData = true;
    sendCondition->InvokeOnReady([this] { SendRequest(); });
}

void VpnCheckerRequest::SendRequest() {
    const ScoreSenderUtils::Dictionary query =
        WithIdentifiers({{"package", Engine::Application::Identifier()}, {"gameVersion", Engine::Application::Version()}});
    const std::string url = UrlBuilder::Build(PATH, query);
    // Logged as sensitive because the query holds the identifiers.
    Log("Request: " + url, true);

    const bool skip = IsSkipVpnCheck->Value();
    const bool found = VpnDetector::IsVpnDetected();
    // The skip flag changes only what the server is told. With a tunnel found and the flag on, the
    // header reads "false" while isVpnDetected stays true, so the analytics event can still go
    // out.
    vdValue = found && !skip;
    // Kept in members so that the answer is reported with the state at send time, not with a later
    // scan.
    isVpnDetected = found;
    LastVpnDetectStatus = found;

    std::weak_ptr<VpnCheckerRequest*> alive = self_;
    OvWebRequest::Make(
        url,
        [alive](const std::string& json) {
            if (auto s = alive.lock()) (*s)->_OnRequestSuccess(json);
        },
        [alive] {
            if (auto s = alive.lock()) (*s)->_OnRequestError();
        })
        ->SetOptions(1, TIMEOUT, true, nullptr, false)
        .WithAuth()
        .SetRequestHeaders({{"vd", Text(vdValue)}})
        .Run();
}

void VpnCheckerRequest::_OnRequestSuccess(const std::string& json) {
    Log("= Request responce: " + json);
    // An answer that cannot be read counts as none: the retrieval ends like a failed request.
    DataRetrieved = ServerResponseData::FromJson(json);
    if (DataRetrieved) _RequestSendAnalyticsCheck(isVpnDetected, vdValue);
    _PostRequest();
}

void VpnCheckerRequest::_OnRequestError() {
    Log("= Request Error");
    _PostRequest();
}

void VpnCheckerRequest::_PostRequest() {
    // Cleared before the callbacks, so they see the request as ended and may start the next one.
    IsRetrievingData = false;
    // The choice rests on whether an answer is held, not on how the request ended. After an error,
    // an answer kept from an earlier request still leads to _callback; ResetData drops it.
    if (DataRetrieved) {
        if (_callback) _callback();
    } else if (_callbackError) {
        _callbackError();
    }
}

void VpnCheckerRequest::_RequestSendAnalyticsCheck(bool vpnDetected, bool vd) {
    // Only a found tunnel is reported, and only while the remote switch is on.
    if (!vpnDetected || !IsSendAnalytics->Value()) return;
    const ServerResponseData& answer = *DataRetrieved;
    ScoreSenderUtils::Dictionary params = {
        {"package", Engine::Application::Identifier()},
        {"gameVersion", Engine::Application::Version()},
        {"vd", Text(vd)},
        {"isValidUser", Text(answer.isValidUser)},
        {"isUsingVpn", Text(answer.isUsingVpn)},
        {"isFromAllowedCountry", Text(answer.isFromAllowedCountry)},
        {"fraudScore", Lower(answer.fraudScore)},
    };
    if (!VpnDetector::FoundVpnInterfaceName().empty())
        params.emplace_back("vpn_interface_name", VpnDetector::FoundVpnInterfaceName());
    params = WithIdentifiers(std::move(params));

    std::vector<Platform::AppServices::Parameter> parameters;
    for (const auto& [name, value] : params) {
        // Lower-casing makes the match cover spellings such as "IDFV" too; a match anywhere in the
        // name leaves the parameter out.
        if (Lower(name).find("idfv") != std::string::npos) continue;
        // A parameter without a value is sent as an empty text rather than dropped.
        const std::string text = value.value_or(std::string());
        Log("analytics: " + name + " = " + text, true);
        parameters.push_back({name, text});
    }
    // The parameters move into the closure and this is not captured, so the event can still be
    // sent after the request object is gone.
    FirebaseRemoteConfigController::ExecuteWhenInited([parameters = std::move(parameters)] {
        Log("Submit analytics");
        Platform::AppServices::Analytics::LogEvent(VPN_FOUND_EVENT, parameters);
    });
}

}  // namespace OvKit::VpnChecker
