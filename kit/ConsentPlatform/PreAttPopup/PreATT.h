#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/MulticastEvent.h"
#include "engine/core/Object.h"
#include "engine/json/Json.h"
#include "kit/ConsentPlatform/PreAttPopup/PreATTView.h"
#include "kit/OvUtils/Singleton/SingletonMono.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace OvKit {

// The explainer before the other platform's tracking prompt, in the design the rewards platform
// picks for the device, and the report of the user's final answer, once per installation. Only an
// iOS build starts it: here the vendor identifier is always empty, so Show ends at once.
class PreATT final : public SingletonMono<PreATT> {
public:
    static constexpr const char* PRECONSENT_BODY = "pre_consent_body";
    static constexpr const char* PRECONSENT_BODY_DEFAULT =
        "Please give consent on the next page in order to enjoy the full benefits of Kindral";
    // Engine preference (no prefix): 1 once a status has been reported.
    static constexpr const char* PLAYER_PREFS_REPORT_STATUS_KEY = "PreAttStatusReported";
    static constexpr const char* CONFIGURATION_ENDPOINT = "ios/att-consent-configuration";
    static constexpr const char* REPORT_ENDPOINT = "ios/track-consent";
    // Seconds of real time for the report.
    static constexpr int REPORT_TIMEOUT = 5;

    struct PreAttConfigurationResponse {
        // An identifier: never log it in the clear.
        std::string userId;
        // The design to show.
        std::string configurationId;
        ENGINE_JSON_RECORD(PreAttConfigurationResponse, userId, configurationId)
    };
    struct PreAttTrackConsentPostRequestData {
        // "AUTHORIZED", "DENIED", "NOT_DETERMINED" or "RESTRICTED".
        std::string status;
        ENGINE_JSON_RECORD(PreAttTrackConsentPostRequestData, status)
    };

    // Scene data.
    std::vector<Engine::Handle<PreATTView>> designs;

    // Starts the flow; callback runs once when it ends, whichever way.
    void Show(std::function<void()> callback);
    // Reports the user's answer to the rewards platform unless one was reported before.
    void ReportAttStatus(const std::string& status);
    void OnAttStatusAddListener(Engine::Delegate<void(std::string)> callback) { _onAttStatus.Add(std::move(callback)); }
    void OnAttStatusRemoveListener(const Engine::Delegate<void(std::string)>& callback) { _onAttStatus.Remove(callback); }

    // The device's vendor identifier: empty on this platform. An identifier: never log it.
    std::string IDFV() const;
    bool IsTrackingPerformed() const;

    static void Log(const std::string& message);
    static void LogPrivate(const std::string& message);

    // FOR TESTS ONLY: the vendor identifier of the other platform; nullopt restores the empty one.
    static void SetVendorIdForTests(std::optional<std::string> idfv) { testVendorId_ = std::move(idfv); }

protected:
    void AwakeSingleton() override;

private:
    void DownloadConfigurationAndShowPreAttScreen();
    void OnConfigurationDownloadSuccess(const std::string& body);
    void ShowInternal(const std::string& variantName);
    PreATTView* GetViewOrNull(const std::string& variantName) const;
    void OnPreAttComplete();
    // packageId, gameVersion, idfv.
    std::string BuildUrl(const char* endpoint) const;

    std::unique_ptr<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<std::string>> preAttText;
    std::function<void()> callbackOnCompleteOrNull;
    Engine::MulticastEvent<std::string> _onAttStatus;
    static inline std::optional<std::string> testVendorId_;
};

}  // namespace OvKit
