#pragma once

#include <string>

#include "kit/AdNetworksManager/AdUnits/AdStatus.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace OvKit::AdNetworks {

// The show cap of a unit: the remote int "adShowCap_" + kind ("banner", "inter", "rewarded") and,
// where remote configuration lacks that key, "adShowCap_" + the unit's id. Both default to
// CAP_DEFAULT (no cap in practice).
class AdUnitShowCapMultiKey {
public:
    static constexpr int CAP_DEFAULT = 999999;

    AdUnitShowCapMultiKey(const std::string& identifier, AdUnitType adType);

    // The by-type value decides until a refresh finds its key absent remotely; from the next
    // read on the by-id value decides, and, the by-type value being read no more, keeps deciding
    // for the rest of the run.
    int Value();

    const std::string& IdKey() const { return remoteShowCapById.Key(); }
    const std::string& TypeKey() const { return remoteShowCapByType.Key(); }

private:
    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int> remoteShowCapById;
    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<int> remoteShowCapByType;
};

}  // namespace OvKit::AdNetworks
