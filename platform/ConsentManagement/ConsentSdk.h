#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/ConsentManagement/IConsentPlatform.h"

namespace Platform::ConsentManagement {

// The consent-management platform SDK's scene component: carries the ruleset id and options and
// forwards every call to the platform behind it, the desktop platform (DesktopConsentPlatform, its
// file in the data folder) unless UsePlatform put another in. Main thread only; answers arrive on
// later frames (see IConsentPlatform).
class ConsentSdk : public Engine::Component {
public:
    // The first SDK component that woke and still lives, or null.
    static ConsentSdk* Instance() { return instance_.Get(); }

    // The other platform's tracking-prompt texts.
    struct TrackingMessages {
        struct Localized {
            std::string language;
            std::string popupMessage;
            std::string manualIsoCode;
        };
        std::string english;
        std::vector<Localized> byLanguage;
    };

    std::string rulesetId;
    SdkOptions options;
    TrackingMessages trackingMessages;

    void Initialize(IConsentPlatform::ReadyCallback onReady, IConsentPlatform::ErrorCallback onError);
    bool IsInitialized();
    void ShowFirstLayer(const BannerSettings& settings, IConsentPlatform::DismissCallback onDismiss);
    void ClearUserSession(std::function<void()> onSuccess, IConsentPlatform::ErrorCallback onError);
    IConsentPlatform::SubscriptionId SubscribeOnConsentUpdated(IConsentPlatform::UpdateCallback callback);
    void UnsubscribeOnConsentUpdated(IConsentPlatform::SubscriptionId id);
    void GetTCFData(IConsentPlatform::TcfCallback callback);
    std::optional<CCPAData> GetUSPData();

    // The tracking-transparency prompt of the other platform: here each call only logs that it is
    // not supported, and no callback runs.
    void RequestTrackingAuthorization(std::function<void(AuthorizationStatus)> callback);
    void GetTrackingAuthorizationStatus(std::function<void(AuthorizationStatus)> callback);

    IConsentPlatform& Platform();
    // Replaces the platform (tests put a ScriptedConsentPlatform in); answers of the old one are
    // dropped. Returns the new one.
    template <class T>
    T& UsePlatform(std::unique_ptr<T> platform) {
        T& ref = *platform;
        platform_ = std::move(platform);
        return ref;
    }

protected:
    // Subclasses that extend creation call this first.
    void Awake() override;
    void OnDestroy() override;

private:
    std::unique_ptr<IConsentPlatform> platform_;
    static inline Engine::Handle<ConsentSdk> instance_;
};

}  // namespace Platform::ConsentManagement
