/*
 * Records every call in order and keeps the state those calls lead to. Init stores its callback
 * and hands over to OnInitRequested, through which the subclass decides when Complete runs.
 * Complete then flips the initialised flag and runs the waiting callbacks.
 */
#include "platform/SocialSdk/RecordingSocialSdk.h"

#include <algorithm>
#include <utility>

namespace Platform::SocialSdk {

const char* ToString(SocialSdkCall::Kind kind) {
    switch (kind) {
        case SocialSdkCall::Kind::Init: return "Init";
        case SocialSdkCall::Kind::ActivateApp: return "ActivateApp";
        case SocialSdkCall::Kind::SetAutoLogAppEventsEnabled: return "SetAutoLogAppEventsEnabled";
        case SocialSdkCall::Kind::SetAdvertiserIDCollectionEnabled: return "SetAdvertiserIDCollectionEnabled";
    }
    return "?";
}

void RecordingSocialSdk::Init(std::function<void()> onInitComplete) {
    calls_.push_back({SocialSdkCall::Kind::Init, false});
    pending_.push_back(std::move(onInitComplete));
    // The callback is queued first, so a subclass that calls Complete straight from this hook
    // still runs it.
    OnInitRequested();
}

void RecordingSocialSdk::ActivateApp() {
    calls_.push_back({SocialSdkCall::Kind::ActivateApp, false});
    // An early activation still shows in Calls, but not in this count.
    if (initialized_) ++activations_;
}

void RecordingSocialSdk::SetAutoLogAppEventsEnabled(bool enabled) {
    calls_.push_back({SocialSdkCall::Kind::SetAutoLogAppEventsEnabled, enabled});
    autoLog_ = enabled;
}

void RecordingSocialSdk::SetAdvertiserIDCollectionEnabled(bool enabled) {
    calls_.push_back({SocialSdkCall::Kind::SetAdvertiserIDCollectionEnabled, enabled});
    advertiserId_ = enabled;
}

std::size_t RecordingSocialSdk::CountOf(SocialSdkCall::Kind kind) const {
    return static_cast<std::size_t>(
        std::count_if(calls_.begin(), calls_.end(), [kind](const SocialSdkCall& c) { return c.kind == kind; }));
}

void RecordingSocialSdk::Complete() {
    // Set before the callbacks run, so an ActivateApp made inside one is counted.
    initialized_ = true;
    // A completion may ask for another initialisation: walk what was held when this began.
    std::vector<std::function<void()>> held = std::exchange(pending_, {});
    // Init inside a callback lands in the emptied pending_ and waits for the next Complete.
    for (auto& done : held)
        if (done) done();
}

}  // namespace Platform::SocialSdk
