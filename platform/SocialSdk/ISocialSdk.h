#pragma once

#include <functional>

namespace Platform::SocialSdk {

// What the social SDK does behind its static surface (SocialSdk): the desktop SDK, or a scripted
// double in tests. Main thread only; the initialisation's completion never runs inside Init.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    // onInitComplete runs on the main thread once the SDK is up, at least a frame later.
    virtual void Init(std::function<void()> onInitComplete) = 0;
    // Logs an app activation (the start of a foreground session).
    virtual void ActivateApp() = 0;
    // Automatic logging of app events.
    virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
    // Collection of the advertising id with app events.
    virtual void SetAdvertiserIDCollectionEnabled(bool enabled) = 0;
};

}  // namespace Platform::SocialSdk
