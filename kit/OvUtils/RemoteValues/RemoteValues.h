#pragma once

#include <functional>

#include "kit/OvUtils/RemoteValues/IRemoteValueSource.h"

namespace OvKit {

class ConditionWaitActionQueue;

// Lets tests put the kit's process-wide state back between them.
struct KitStateAccess;

// The kit's readiness gates of remote configuration and of the app-services start-up, through the
// installed source. Without a source nothing is ever updated and the queues keep their actions.
// Remote values themselves are read through the SDK's FirebaseRemoteCachedValue.
class RemoteValues {
    friend struct OvKit::KitStateAccess;

public:
    // Not owned; nullptr removes the source.
    static void SetSource(IRemoteValueSource* source);
    static IRemoteValueSource* Source();

    static bool IsUpdated();
    static bool IsServicesReady();

    // At once when remote configuration is updated; else kept, first in first out, and run on
    // the first frame at which it is.
    static void ExecuteWhenInited(std::function<void()> action);
    // The same gate for the app-services SDK's start-up.
    static void ExecuteOnServicesReady(std::function<void()> action);

private:
    // Made on first use and kept for the process: their polling routines point at them.
    static ConditionWaitActionQueue& WhenInited();
    static ConditionWaitActionQueue& OnServicesReady();
};

}  // namespace OvKit
