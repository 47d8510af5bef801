#include "platform/SocialSdk/DesktopSocialSdk.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/log/Log.h"

namespace Platform::SocialSdk {

void DesktopSocialSdk::OnInitRequested() {
    if (completionPosted_) return;  // one completion runs every initialisation asked meanwhile
    completionPosted_ = true;
    // The object lives for the process (the surface keeps it), so the posted work may reach it.
    Engine::MainThreadQueue::Post([this] {
        completionPosted_ = false;
        Engine::Log::Info("Social SDK: initialised");
        Complete();
    });
}

void DesktopSocialSdk::ActivateApp() {
    RecordingSocialSdk::ActivateApp();
    Engine::Log::Info(IsInitialized() ? "Social SDK: app activated" : "Social SDK: app activation before init, dropped");
}

void DesktopSocialSdk::SetAutoLogAppEventsEnabled(bool enabled) {
    RecordingSocialSdk::SetAutoLogAppEventsEnabled(enabled);
    Engine::Log::Info("Social SDK: automatic app events {}", enabled ? "on" : "off");
}

void DesktopSocialSdk::SetAdvertiserIDCollectionEnabled(bool enabled) {
    RecordingSocialSdk::SetAdvertiserIDCollectionEnabled(enabled);
    Engine::Log::Info("Social SDK: advertiser-id collection {}", enabled ? "on" : "off");
}

}  // namespace Platform::SocialSdk
