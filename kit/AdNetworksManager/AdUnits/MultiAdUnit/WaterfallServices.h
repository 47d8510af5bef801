#pragma once

#include <functional>

namespace OvKit::AdNetworks {

class IAdsLoader;

// What the waterfall's loaders use of the ads facade: the shared loader and the ads-allowed
// conditions. An entry left empty reads the facade (Standard()); tests install their own.
struct WaterfallServices {
    // Null while the facade has none (before its Initialize).
    std::function<IAdsLoader*()> loader;
    std::function<bool()> isAdsAllowed;

    // Entries set here replace the standard ones; the rest keep them.
    static void Install(WaterfallServices services);
    static void Reset();
    static const WaterfallServices& Get();
    static WaterfallServices Standard();
};

}  // namespace OvKit::AdNetworks
