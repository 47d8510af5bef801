/*
 * Holds actions back until remote configuration or the app services are ready, using one queue for
 * each condition. The queues test readiness through the static functions here, which read the
 * current source pointer, so a source installed later also serves actions already waiting.
 */
#include "kit/OvUtils/RemoteValues/RemoteValues.h"

#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"

namespace OvKit {
namespace {

IRemoteValueSource* source = nullptr;

}  // namespace

ConditionWaitActionQueue& RemoteValues::WhenInited() {
    // Allocated and never deleted, so static destruction at exit leaves it alone.
    static auto* queue = new ConditionWaitActionQueue([] { return RemoteValues::IsUpdated(); });
    return *queue;
}

ConditionWaitActionQueue& RemoteValues::OnServicesReady() {
    static auto* queue = new ConditionWaitActionQueue([] { return RemoteValues::IsServicesReady(); });
    return *queue;
}

void RemoteValues::SetSource(IRemoteValueSource* newSource) { source = newSource; }
IRemoteValueSource* RemoteValues::Source() { return source; }
bool RemoteValues::IsUpdated() { return source && source->IsUpdated(); }
bool RemoteValues::IsServicesReady() { return source && source->IsServicesReady(); }

void RemoteValues::ExecuteWhenInited(std::function<void()> action) { WhenInited().InvokeOnReady(std::move(action)); }

void RemoteValues::ExecuteOnServicesReady(std::function<void()> action) {
    OnServicesReady().InvokeOnReady(std::move(action));
}

}  // namespace OvKit
