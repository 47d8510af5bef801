#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "kit/VPN_Checker/ServerResponseData.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace OvKit::VpnChecker {

// One sanity check at a time: GET get/sanityCheck with the identifiers and the consent
// parameters, the kit's Basic credentials and the header "vd" (a VPN interface is up and
// "vpn_check_skip" is off), one try of at most TIMEOUT seconds, sent once the device reports a
// network and the identifier getters are done. An answer is held until dropped; a tunnel found at
// send time also goes to analytics as "vpn_found" (without the App Set ID). Main thread only.
class VpnCheckerRequest {
public:
    static constexpr int TIMEOUT = 10;
    static constexpr const char* PATH = "get/sanityCheck";
    static constexpr const char* VPN_FOUND_EVENT = "vpn_found";

    // callback: a request ended with an answer held; callbackError: it ended without one.
    VpnCheckerRequest(std::function<void()> callback, std::function<void()> callbackError);
    ~VpnCheckerRequest();
    VpnCheckerRequest(const VpnCheckerRequest&) = delete;
    VpnCheckerRequest& operator=(const VpnCheckerRequest&) = delete;

    // Starts a retrieval; the request goes when IsCanSend holds (now or on a later frame).
    void Send();
    bool IsCanSend() const;

    bool IsTestPassed() const { return DataRetrieved.has_value() && DataRetrieved->isValidUser; }
    bool IsDataRetrieved() const { return DataRetrieved.has_value(); }
    void ResetData() { DataRetrieved.reset(); }

    // A VPN interface was up when the last request was sent.
    bool LastVpnDetectStatus = false;
    std::optional<ServerResponseData> DataRetrieved;
    // From Send until the request has ended.
    bool IsRetrievingData = false;
    // The "vd" header of the last request.
    bool vdValue = false;
    bool isVpnDetected = false;

private:
    void SendRequest();
    void _OnRequestSuccess(const std::string& json);
    void _OnRequestError();
    void _PostRequest();
    void _RequestSendAnalyticsCheck(bool vpnDetected, bool vd);

    std::function<void()> _callback;
    std::function<void()> _callbackError;
    std::unique_ptr<ConditionWaitActionQueue> sendCondition;
    std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<bool>> IsSkipVpnCheck;
    std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<bool>> IsSendAnalytics;
    // Callbacks of requests in flight hold a weak copy.
    std::shared_ptr<VpnCheckerRequest*> self_;
};

}  // namespace OvKit::VpnChecker
