#pragma once

namespace Platform::SocialSdk {

// One call the social SDK was given, in the order given.
struct SocialSdkCall {
    enum class Kind { Init, ActivateApp, SetAutoLogAppEventsEnabled, SetAdvertiserIDCollectionEnabled };
    Kind kind = Kind::Init;
    // The switch's value; false for Init and ActivateApp.
    bool value = false;

    bool operator==(const SocialSdkCall&) const = default;
};

const char* ToString(SocialSdkCall::Kind kind);

}  // namespace Platform::SocialSdk
