#pragma once

#include <optional>
#include <string>

#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace OvKit::AdNetworks {

// One delay in seconds: built in, or the remote float under the custom key (else the default
// key) with the built-in value as its code default.
class RemoteInterval {
public:
    RemoteInterval(std::string remoteKeyDefault, bool isRemote, std::string remoteKeyCustom, float delaySet);

    float Delay();
    // The remote key in use, or "" when the delay is built in.
    std::string remoteDelayKeyCurrent() const;

    float delay;
    bool isRemote;
    std::string remoteKeyCustom;
    std::string remote_key_default;

private:
    std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<float>> _delayRemote;
};

}  // namespace OvKit::AdNetworks
