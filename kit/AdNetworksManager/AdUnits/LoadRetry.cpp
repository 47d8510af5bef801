/*
 * Turns a run of failed loads into a waiting time and runs the load directly or from a coroutine,
 * testing the owner's weak token just before the call.
 */
#include "kit/AdNetworksManager/AdUnits/LoadRetry.h"

#include <algorithm>
#include <cmath>

#include "engine/routines/Routine.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"

namespace OvKit::AdNetworks {

namespace {
Engine::Routine LoadLater(double delay, std::weak_ptr<bool> alive, std::function<void()> load) {
    co_await Engine::WaitForSeconds{delay, Engine::Clock::Unscaled};
    if (!alive.expired() && load) load();
}
}  // namespace

double LoadRetry::OnFailed() {
    ++failures_;
    if (failures_ <= IMMEDIATE_TRIES) return 0.0;
    // The 4th failure gives 2^0 = 1 s, the 9th 2^5 = 32 s, the 10th 64 s cut to 60.
    return std::min(MAX_DELAY, std::ldexp(1.0, std::min(failures_ - IMMEDIATE_TRIES - 1, 16)));
}

void LoadRetry::Schedule(double delay, std::weak_ptr<bool> alive, std::function<void()> load) {
    if (delay <= 0.0) {
        if (!alive.expired() && load) load();
        return;
    }
    Coroutines::StartCoroutine(LoadLater(delay, std::move(alive), std::move(load)));
}

}  // namespace OvKit::AdNetworks
