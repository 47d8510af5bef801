/*
 * Passes consent calls on to a platform object that it creates when first needed, and registers
 * one component as the shared instance. Callbacks are moved through untouched, so the platform
 * decides when they run. Only the tracking-authorisation calls are handled here, with a log line.
 */
#include "platform/ConsentManagement/ConsentSdk.h"

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "platform/ConsentManagement/DesktopConsentPlatform.h"

namespace Platform::ConsentManagement {

// The first component to awake stays the instance; later ones leave it alone.
void ConsentSdk::Awake() {
    if (!instance_) instance_ = this;
}

// The end of another component must not clear the registered one.
void ConsentSdk::OnDestroy() {
    if (instance_.Is(this)) instance_.Reset();
}

// Any forwarded call can create the platform, even IsInitialized; later calls share the same
// object.
IConsentPlatform& ConsentSdk::Platform() {
    if (!platform_) platform_ = std::make_unique<DesktopConsentPlatform>(Engine::Application::PersistentDataPath());
    return *platform_;
}

void ConsentSdk::Initialize(IConsentPlatform::ReadyCallback onReady, IConsentPlatform::ErrorCallback onError) {
    Platform().Initialize(rulesetId, options, std::move(onReady), std::move(onError));
}

bool ConsentSdk::IsInitialized() { return Platform().IsInitialized(); }

void ConsentSdk::ShowFirstLayer(const BannerSettings& settings, IConsentPlatform::DismissCallback onDismiss) {
    Platform().ShowFirstLayer(settings, std::move(onDismiss));
}

void ConsentSdk::ClearUserSession(std::function<void()> onSuccess, IConsentPlatform::ErrorCallback onError) {
    Platform().ClearUserSession(std::move(onSuccess), std::move(onError));
}

IConsentPlatform::SubscriptionId ConsentSdk::SubscribeOnConsentUpdated(IConsentPlatform::UpdateCallback callback) {
    return Platform().SubscribeOnConsentUpdated(std::move(callback));
}

void ConsentSdk::UnsubscribeOnConsentUpdated(IConsentPlatform::SubscriptionId id) { Platform().UnsubscribeOnConsentUpdated(id); }

void ConsentSdk::GetTCFData(IConsentPlatform::TcfCallback callback) { Platform().GetTCFData(std::move(callback)); }

std::optional<CCPAData> ConsentSdk::GetUSPData() { return Platform().GetUSPData(); }

// The callback is never called, so a caller must not wait for it.
void ConsentSdk::RequestTrackingAuthorization(std::function<void(AuthorizationStatus)>) {
    Engine::Log::Info("AppTrackingTransparency Not supported for this platform.");
}

void ConsentSdk::GetTrackingAuthorizationStatus(std::function<void(AuthorizationStatus)>) {
    Engine::Log::Info("AppTrackingTransparency Not supported for this platform.");
}

}  // namespace Platform::ConsentManagement
