/*
 * Waits for a network, runs the SDK's dependency check until it succeeds, and then raises the
 * initialised event. The routine and the check meet in isFirebaseInitialized_: the check's
 * continuation sets it and the routine polls it. ReadyQueue polls the same flag through IsReady,
 * so queued actions do not depend on the event.
 */
#include "kit/FirebaseInitializer/FirebaseInitializer.h"

#include "engine/log/Log.h"
#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/OvNetworking/OvNetworking.h"
#include "platform/AppServices/AppServicesApp.h"

namespace OvKit::FirebaseServices {
namespace {

using Platform::AppServices::AppServicesApp;
using Platform::AppServices::DependencyStatus;
using Platform::AppServices::Task;

}  // namespace

ConditionWaitActionQueue& FirebaseInitializer::ReadyQueue() {
    // Kept for the process: its polling routine points at it.
    static auto* queue = new ConditionWaitActionQueue([] { return FirebaseInitializer::IsReady(); });
    return *queue;
}

// Built with its empty handler on the first call; later calls return the same event. A handler
// added after the raise is not called for it, so latecomers belong in ExecuteOnReady.
Engine::MulticastEvent<>& FirebaseInitializer::OnFirebaseInitialized() {
    static Engine::MulticastEvent<> event = [] {
        Engine::MulticastEvent<> e;
        e.Add([] {});
        return e;
    }();
    return event;
}

void FirebaseInitializer::ExecuteOnReady(std::function<void()> action) {
    ReadyQueue().InvokeOnReady(std::move(action));
}

// False while there is no instance, so the queue can be polled before the service exists.
bool FirebaseInitializer::IsReady() { return instance() && instance()->IsFirebaseInitialized(); }

bool FirebaseInitializer::IsNetworkReported() { return OvNetworking::isInternetConnectionAvailable(); }

void FirebaseInitializer::Start() {
    SingletonMonoless::Start();
    StartCoroutine(WaitDepsAndInint());
}

Engine::Routine FirebaseInitializer::WaitDepsAndInint() {
    std::function<bool()> online = [] { return IsNetworkReported(); };
    // The network is awaited only before the first check; retries run without asking again.
    co_await Engine::WaitUntil{online};
    InitNativeFirebaseApp();
    // Polls the flag rather than one task, because several checks may run before one succeeds.
    std::function<bool()> ready = [this] { return isFirebaseInitialized_; };
    co_await Engine::WaitUntil{ready};
    OnFirebaseInitialized().Invoke();
}

void FirebaseInitializer::InitNativeFirebaseApp() {
    // The continuation runs on the main thread, where the routine and the queue read the flag.
    AppServicesApp::CheckAndFixDependenciesAsync().ContinueWithOnMainThread([this](const Task<DependencyStatus>& task) {
        if (!task.IsCompletedSuccessfully()) {
            // A check that ends without a status is retried like an unavailable answer; otherwise
            // the SDK would never come up in this run.
            Engine::Log::Error(
                "Could not resolve all Firebase dependencies: the check failed ({}). Retry in 3 seconds...",
                task.IsCanceled() ? "cancelled" : task.Error());
            // A failed check leaves dependencyStatus_ at its previous answer, since there is no
            // result to read.
            Coroutines::ActionDelayed([this] { InitNativeFirebaseApp(); }, RetryDelaySeconds);
            return;
        }
        dependencyStatus_ = task.Result();
        if (dependencyStatus_ == DependencyStatus::Available) {
            isFirebaseInitialized_ = true;
            return;
        }
        Engine::Log::Error("Could not resolve all Firebase dependencies {}. Retry in 3 seconds...",
                           Platform::AppServices::DependencyStatusName(dependencyStatus_));
        // Each unavailable answer schedules exactly one further check, so checks follow one
        // another without a limit on their number.
        Coroutines::ActionDelayed([this] { InitNativeFirebaseApp(); }, RetryDelaySeconds);
    });
}

}  // namespace OvKit::FirebaseServices
