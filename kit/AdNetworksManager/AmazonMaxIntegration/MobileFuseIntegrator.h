#pragma once

namespace OvKit::AdNetworks {

// The hook of one more ad network; it does nothing in this build.
class MobileFuseIntegrator {
public:
    // Called by the ads facade before the mediation SDK starts.
    void OnPreMaxInitAction() {}
    // Whether the network's plug-in folders exist under the application's data folder.
    static bool IsMobileFuseInstalled();
};

}  // namespace OvKit::AdNetworks
