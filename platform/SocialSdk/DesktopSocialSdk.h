#pragma once

#include "platform/SocialSdk/RecordingSocialSdk.h"

namespace Platform::SocialSdk {

// The social SDK of a desktop run: an initialisation completes on the next frame; activations
// and the two switches are kept in memory and written to the engine log (no identifier in them).
class DesktopSocialSdk final : public RecordingSocialSdk {
public:
    void ActivateApp() override;
    void SetAutoLogAppEventsEnabled(bool enabled) override;
    void SetAdvertiserIDCollectionEnabled(bool enabled) override;

protected:
    void OnInitRequested() override;

private:
    bool completionPosted_ = false;
};

}  // namespace Platform::SocialSdk
