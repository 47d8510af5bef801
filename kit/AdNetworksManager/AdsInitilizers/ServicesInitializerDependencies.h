#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace OvKit::AdNetworks {

// What the start-up chain reads of the services it waits for, and the steps it hands on. An entry
// left empty reads the service itself (Standard()). The VPN check's verdict and the platform's
// status have no standard read (their modules reach the ads module through the kit's popups), so
// the program installs them; without them the chain stays at the VPN gate or the status. Tests
// install their own entries to hold and release each wait.
struct ServicesInitializerDependencies {
    std::function<bool()> isConsentRequirementsReady;
    std::function<void()> askConsent;
    std::function<bool()> isConsentSet;
    std::function<bool()> isConsentAds;
    std::function<bool(const std::string& serviceName)> getConsentByName;
    // At once when consent is set, else first in, first out once it is.
    std::function<void(std::function<void()>)> executeOnConsentReady;
    // The handler stays for the process.
    std::function<void(std::function<void()>)> subscribeConsentChanged;

    std::function<bool()> isGettersDone;
    // At once when the identifier getters are done, else first in, first out once they are.
    std::function<void(std::function<void()>)> executeOnAdvertisingId;

    // False until the sanity check has answered, then its verdict.
    std::function<bool()> isVpnTestPassed;
    // None until the platform's status call has ended; then the answer's lift-off coefficient
    // ("" after a failed call).
    std::function<std::optional<std::string>()> statusLft;
    // The ad network's first-party-data plug-in.
    std::function<void(const std::map<std::string, std::string>&)> setNetworkCustomData;

    // Tidies the built-in ad unit ids of the banner, the interstitial and the rewarded settings.
    std::function<void()> tidyAdUnitIds;
    // One fetch of the remote ad unit ids, from its start to what it brought.
    struct RemoteAdUnits {
        // The fetch has ended (with ids or without).
        std::function<bool()> isReady;
        // Writes what it brought into the ad settings, in place.
        std::function<void()> apply;
    };
    // Starts the fetch.
    std::function<RemoteAdUnits()> startRemoteAdUnits;
    // The ads facade's start with the ad settings and the consent for ads.
    std::function<void(bool consentForAds)> initializeAds;
    std::function<void(std::function<bool()>)> addAdsAllowChecker;

    // Entries set here replace the standard ones; the rest keep them.
    static void Install(ServicesInitializerDependencies dependencies);
    // Back to the standard reads (the VPN verdict uninstalled).
    static void Reset();
    // Every entry set: the installed one, else the standard one.
    static const ServicesInitializerDependencies& Get();
    static ServicesInitializerDependencies Standard();
};

}  // namespace OvKit::AdNetworks
