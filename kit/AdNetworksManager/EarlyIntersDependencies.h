#pragma once

#include <functional>
#include <string>

#include "kit/OvUtils/OvNetworking/UrlBuilder.h"

namespace OvKit::AdNetworks {

// What the early interstitial reads of the identifier and consent services and of the ads facade.
// An entry left empty reads the service itself (Standard()); tests install their own.
struct EarlyIntersDependencies {
    // At once when the identifier getters are done, else first in, first out once they are.
    std::function<void(std::function<void()>)> executeOnAdvertisingId;
    // At once when consent is set, else first in, first out once it is.
    std::function<void(std::function<void()>)> executeOnConsentReady;
    // base, then the identifiers (old advertising-id name, user id with underscore), then the
    // consent parameters, each merged so that a key already there takes the new value in its
    // place. No standard form (the merge belongs to the score sender's module, which sits beside
    // the ads module): the program installs it, and without it only base is sent.
    std::function<UrlBuilder::QueryData(UrlBuilder::QueryData base)> withIdentifiers;

    std::function<bool()> isAdsInitialized;
    std::function<bool()> isInterstitialLoaded;
    // Interstitials and rewarded videos shown in this app session; 0 while ads are not initialised.
    std::function<int()> sessionShowCount;
    // That many seconds have passed since the app started, the last interstitial and the last
    // rewarded video.
    std::function<bool(int seconds)> isAllowedByIntervals;
    // Seconds since the last interstitial and since the last rewarded video.
    std::function<double()> secondsAfterLastAds;
    std::function<double()> secondsAfterRewarded;
    // Shows an interstitial of the preset, without the preset's pacing test; onClosed may not run.
    std::function<void(const std::string& name, const std::string& placement, std::function<void()> onClosed)>
        showInterstitialNoTimers;

    // Entries set here replace the standard ones; the rest keep them.
    static void Install(EarlyIntersDependencies dependencies);
    static void Reset();
    static const EarlyIntersDependencies& Get();
    static EarlyIntersDependencies Standard();
};

}  // namespace OvKit::AdNetworks
