#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/SocialSdk/ISocialSdk.h"
#include "platform/SocialSdk/SocialSdkCall.h"

namespace Platform::SocialSdk {

// Keeps every call and the SDK's state (initialised, the two switches, activations); how an
// initialisation completes is left to the form in use.
class RecordingSocialSdk : public ISocialSdk {
public:
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void SetAdvertiserIDCollectionEnabled(bool enabled) override;

    const std::vector<SocialSdkCall>& Calls() const { return calls_; }
    std::size_t CountOf(SocialSdkCall::Kind kind) const;
    // Activations while the SDK was initialised; an activation before that is lost, as the real
    // SDK drops it.
    int Activations() const { return activations_; }
    bool AutoLogAppEventsEnabled() const { return autoLog_; }
    bool AdvertiserIDCollectionEnabled() const { return advertiserId_; }

protected:
    // Called by Init: complete it now or later with Complete.
    virtual void OnInitRequested() = 0;
    // Marks the SDK initialised and runs the completions held, in the order asked.
    void Complete();
    bool HasPendingInit() const { return !pending_.empty(); }

private:
    std::vector<SocialSdkCall> calls_;
    std::vector<std::function<void()>> pending_;
    bool initialized_ = false;
    // Off until the app sets them, as an app that asks for consent configures the SDK: nothing is
    // logged by itself and no advertising id collected before consent is applied.
    bool autoLog_ = false;
    bool advertiserId_ = false;
    int activations_ = 0;
};

}  // namespace Platform::SocialSdk
