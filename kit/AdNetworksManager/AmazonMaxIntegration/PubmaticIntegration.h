#pragma once

#include <string>

namespace OvKit::AdNetworks {

// The hooks of another ad network at fixed points of the ad layer; all empty in this build.
class PubmaticIntegration {
public:
    static void Init() {}
    static void SetBidRequestTimeoutBanner(const std::string&) {}
    static void SetBidRequestTimeoutInter(const std::string&) {}
    static void SetBidRequestTimeoutRewarded(const std::string&) {}
    static void OnDestroyClearMaxLocalExtrasIos(const std::string&) {}
    static void SetLogs(bool) {}
    static void SetUserIdUse(bool) {}
    static void SetAppsotreUrl(const std::string&) {}
    static void LogNoPubmatic() {}
    static void Log(const std::string& message);
};

}  // namespace OvKit::AdNetworks
