/*
 * Keeps the holds as a flat list of owner names, so both the count for one owner and the empty
 * test come from that list. Listeners are called last, after the list has changed and been logged,
 * so they read the new state.
 */
#include "sdk/Runtime/Utils/RefCounter.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace MorvaneSDK::Utils {

void RefCounter::Acquire(const std::string& owner) {
    // Read before the push: after it the list is never empty. Acquiring A, A, B therefore notifies
    // once, on the first A.
    const bool wasEmpty = references.empty();
    references.push_back(owner);
    Engine::Log::Info("[{0}] Owner: {1}. Refs left: {2}", "acquire", owner, CountOf(owner));
    if (wasEmpty) Notify();
}

void RefCounter::Release(const std::string& owner) {
    auto it = std::find(references.begin(), references.end(), owner);
    if (it == references.end()) {
        Engine::Log::Error("[release] Owner " + owner + " not found.");
        return;
    }
    // Takes out the owner's oldest entry only.
    references.erase(it);
    Engine::Log::Info("[{0}] Owner: {1}. Refs left: {2}", "release", owner, CountOf(owner));
    if (references.empty()) Notify();
}

void RefCounter::Apply(const std::string& owner, bool acquire) {
    if (acquire)
        Acquire(owner);
    else
        Release(owner);
}

void RefCounter::ResetReferences() {
    references.clear();
    Engine::Log::Info("[reset] All references have been cleared.");
}

int RefCounter::CountOf(const std::string& owner) const {
    return static_cast<int>(std::count(references.begin(), references.end(), owner));
}

void RefCounter::Notify() {
    _actions.WalkBackwards([](const Engine::Action& action) { action(); });
}

}  // namespace MorvaneSDK::Utils
