#pragma once

#include "sdk/RemoteConfig/IRemoteConfigSource.h"

namespace MorvaneSDK::RemoteConfig {

// The installed remote-configuration source; without one nothing is ever updated.
class RemoteConfigSource {
public:
    // Not owned; nullptr removes it.
    static void Install(IRemoteConfigSource* source);
    static IRemoteConfigSource* Current();
};

}  // namespace MorvaneSDK::RemoteConfig
