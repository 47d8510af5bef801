#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "kit/ConsentPlatform/DataProcessorTable.h"
#include "platform/ConsentManagement/ConsentSdk.h"

namespace OvKit {

struct UserCentricsControllerTestAccess;

// Drives the consent-management platform: decides from the consent requirements whether it is
// needed at all (neither GDPR nor the California law: every consent is granted without asking),
// initialises it (retrying every second of game time on an error), shows the first layer when
// the platform asks for consent and GDPR applies, stores the service consents after
// initialisation, after the first layer and on later updates, fetches the TCF data, and then
// runs _onChanged. It also holds the consent rules that turn the stored service consents into
// purpose answers. A persistent object named "Usercentrics", made on first use.
//
// Consent is set once the first update has completed: its consents (or accept-all) are stored
// and, unless accept-all, its TCF data has arrived, or TCF_TIMEOUT passed without it (consent is
// then set without TCF data, and the data, when it comes, counts as one more change).
class UserCentricsController final : public Platform::ConsentManagement::ConsentSdk {
    friend struct UserCentricsControllerTestAccess;

public:
    using ServiceConsent = Platform::ConsentManagement::ServiceConsent;
    using TCFVendor = Platform::ConsentManagement::TCFVendor;

    static constexpr bool IS_SHOW_ATT_IOS = true;
    static constexpr const char* ATT_ACCEPT = "app_tracking_consent_accepted";
    static constexpr const char* ATT_DENIED = "app_tracking_consent_denied";
    static constexpr const char* ATT_RESTRICTED = "app_tracking_consent_restricted";
    static constexpr const char* TEMPLATE_Firebase = "42vRvlulK96R-F";
    static constexpr const char* NAME_KINDRAL = "Kindral";
    // Engine preference (no prefix): the first-launch reset of the stored consent was done.
    static constexpr const char* FIRST_LAUNCH_KEY = "ucfirst";
    static constexpr int LIVERAMP_VENDOR_ID = 97;
    // Seconds of game time.
    static constexpr float FIRST_LAYER_DELAY = 0.2f;
    static constexpr float INIT_RETRY_DELAY = 1.0f;
    static constexpr float ATT_STATUS_DELAY = 0.2f;
    // Seconds of unscaled time: after the first launch's reset has been asked for, the first
    // layer waits for its answer at most this long.
    static constexpr double RESET_WAIT_LIMIT = 2.0;
    // Seconds of unscaled time an update waits for its TCF data.
    static constexpr double TCF_TIMEOUT = 5.0;

    // The controller in use; found in the loaded scenes or made when there is none.
    static UserCentricsController* instance();
    // The SDK component to call: the SDK's own instance when it has one, else instance().
    static Platform::ConsentManagement::ConsentSdk* uInstance();

    // The entry point: collects consent (see the class comment).
    void InitializeController();
    // The do-not-sell flag of the US Privacy data; false before initialisation or without data.
    bool IsCPPAOptedOut();
    bool IsLoaded() const { return (Consents.has_value() || IsAcceptAll) && IsUpdated; }
    void SetCallbacks(std::function<void()> onSet, std::function<void()> onChanged);
    void OnClickPrivacyButton() { ShowFirstLayer(); }
    void OnClickCPPAButton() { ShowFirstLayer(); }
    // Shows the first layer; its dismissal stores the new consents and runs the change chain.
    void ShowFirstLayer();

    // The other platform's tracking prompt; nothing starts it in this build.
    static void SetMessagesData();
    static Platform::ConsentManagement::AuthorizationStatus AttStatus();
    static bool IsAttAllowed();
    static bool IsNeedAtt();
    void ShowATT();

    // The consent rules.
    bool IsConsentAdsCustom();
    bool GetConsentKindral();
    bool GetConsentFacebook();
    bool GetConsentAmazon();
    bool GetConsentLiveRamp();
    bool GetAteFlag();
    bool GetConsentByName(const std::string& name);
    // Transient: valid until the next consent update.
    const ServiceConsent* GetServiceConsentByName(const std::string& name) const;
    const ServiceConsent* GetServiceConsentByTemplate(const std::string& templateId) const;
    const TCFVendor* GetTcfVendorByVendorID(int vendorId) const;
    const TCFVendor* GetTcfVendorByPartname(const std::string& vendor) const;
    const DataProvider& GetDataProvider(const ServiceConsent& consent) const {
        return DataProcessorTable::GetDataProvider(consent);
    }
    // Present for completeness; nothing calls these.
    bool IsConsentFacebook();
    bool GetConsentFirebase();
    const ServiceConsent* GetServiceConsent(const std::string& templateId) const;
    const ServiceConsent* GetServiceConsentByPartname(const std::string& partname) const;

    // Run once before the first completed update, and after every completed update.
    std::function<void()> _onSet;
    std::function<void()> _onChanged;
    bool isSubscribed = false;
    // The last update completed.
    bool IsUpdated = false;
    // Neither regime applies: every consent is granted; once set it stays set for the run.
    bool IsAcceptAll = false;
    // Missing until the first update.
    std::optional<std::vector<ServiceConsent>> Consents;

    // The TC string and TCF data of the last fetch.
    static const std::string& TCFString() { return tcfString_; }
    static const std::optional<Platform::ConsentManagement::TCFData>& TCFData() { return tcfData_; }

    static void Log(const std::string& msg);
    // Consent state: marked as sensitive data.
    static void LogPrivate(const std::string& msg);

protected:
    void Awake() override;

private:
    void _Init();
    void _OnInitError(const std::string& errorMessage);
    void _OnInit(const Platform::ConsentManagement::ReadyStatus& status);
    bool CheckFirstLaunchReset();
    void _SubUsercentrics();
    void OnConsentUpdated(const Platform::ConsentManagement::UpdatedConsentEvent& event);
    void UpdateServices(const std::vector<ServiceConsent>& consents);
    void UpdateServices(bool isAcceptAllThisTime);
    void CheckIsAttAsk();
    void _OnServicesUpdated();
    void OnTcfData(std::uint64_t request, const Platform::ConsentManagement::TCFData& data);
    void CompleteUpdate();
    static Engine::Routine ShowFirstLayerAfterReset(Engine::Handle<UserCentricsController> self);
    static Engine::Routine TcfTimeOut(Engine::Handle<UserCentricsController> self, std::uint64_t request);
    static Engine::Routine RequestATT(Engine::Handle<UserCentricsController> self);
    static void SendAnaliticEvent(const std::string& key, bool isConsentGiven);
    bool StatusOf(const ServiceConsent* consent, const std::string& name) const;

    bool _isAwakeInitDone = false;
    Engine::RoutineHandle attRequest;
    bool resetAnswered_ = false;
    std::uint64_t tcfRequest_ = 0;
    bool tcfAnswered_ = false;
    bool tcfTimedOut_ = false;
    std::optional<bool> _isConsentAdsCustom;
    std::optional<bool> _isConsentFacebook;
    std::optional<bool> _isConsentKindral;
    std::optional<bool> _isConsentFirebase;

    static inline Engine::Handle<UserCentricsController> _i;
    static inline Platform::ConsentManagement::AuthorizationStatus _attStatus =
        Platform::ConsentManagement::AuthorizationStatus::NotDetermined;
    static inline std::string tcfString_;
    static inline std::optional<Platform::ConsentManagement::TCFData> tcfData_;
};

}  // namespace OvKit
