#pragma once

#include <functional>

#include "engine/core/MulticastEvent.h"
#include "engine/routines/Routine.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"
#include "platform/AppServices/DependencyStatus.h"

namespace OvKit {
class ConditionWaitActionQueue;
// Lets tests put the kit's process-wide state back between them.
struct KitStateAccess;
}  // namespace OvKit

namespace OvKit::FirebaseServices {

// Brings up the app-services SDK: once the device reports a network it runs the SDK's dependency
// check, and repeats it every RetryDelaySeconds of game time until the SDK is available. The
// other users of the SDK wait for it through ExecuteOnReady.
class FirebaseInitializer final : public SingletonMonoless<FirebaseInitializer> {
    friend struct OvKit::KitStateAccess;
    friend class OvKit::SingletonMonoless<FirebaseInitializer>;

public:
    // Seconds of game time between dependency checks: the retry stands still while the clock does.
    static constexpr float RetryDelaySeconds = 3.0f;

    // Raised once, when the start-up routine sees the SDK ready. Holds one empty handler.
    static Engine::MulticastEvent<>& OnFirebaseInitialized();

    // At once when the SDK is ready, inside the call and ahead of queued actions; otherwise kept,
    // first in first out, and run on the first frame at which it is.
    static void ExecuteOnReady(std::function<void()> action);
    // The service exists and its SDK is ready.
    static bool IsReady();

    // The dependency check has answered that the SDK is available; never reset.
    bool IsFirebaseInitialized() const { return isFirebaseInitialized_; }
    // The last answer; the catch-all unavailable status until the first one.
    Platform::AppServices::DependencyStatus dependencyStatus() const { return dependencyStatus_; }

    // The start-up routine run by Start.
    Engine::Routine WaitDepsAndInint();
    // One dependency check with its answer handling.
    void InitNativeFirebaseApp();

protected:
    void Start() override;

private:
    FirebaseInitializer() = default;
    static bool IsNetworkReported();
    static ConditionWaitActionQueue& ReadyQueue();

    bool isFirebaseInitialized_ = false;
    Platform::AppServices::DependencyStatus dependencyStatus_ =
        Platform::AppServices::DependencyStatus::UnavailableOther;
};

}  // namespace OvKit::FirebaseServices
