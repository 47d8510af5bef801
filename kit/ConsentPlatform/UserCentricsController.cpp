/*
 * Drives the consent SDK from start to finished answer and holds the rules that turn its data into
 * yes or no. InitializeController either accepts everything, when no law applies, or initializes
 * the SDK, which leads to the first layer or straight to the known consents. Both ways meet in
 * UpdateServices, which stores the state and passes through CheckIsAttAsk to _OnServicesUpdated;
 * there TCF data is fetched under a time limit before _onChanged is raised. The getters below read
 * IsAcceptAll first, then Consents or the TCF data, and some remember their result until the next
 * list of consents.
 */
#include "kit/ConsentPlatform/UserCentricsController.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "kit/ConsentPlatform/ConsentRequirements.h"
#include "kit/ConsentPlatform/PreAttPopup/PreATT.h"
#include "kit/ConsentPlatform/UsercentricsSettings.h"
#include "kit/FirebaseInitializer/FirebaseLogger.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/Logger/OvLoggerSettings.h"

namespace OvKit {
namespace {

namespace CM = Platform::ConsentManagement;

// NotDetermined leaves the switch to share the last return, which also covers a value outside the
// named ones.
const char* StatusName(CM::AuthorizationStatus status) {
    switch (status) {
        case CM::AuthorizationStatus::Authorized: return "AUTHORIZED";
        case CM::AuthorizationStatus::Denied: return "DENIED";
        case CM::AuthorizationStatus::Restricted: return "RESTRICTED";
        case CM::AuthorizationStatus::NotDetermined: break;
    }
    return "NOT_DETERMINED";
}

}  // namespace

// Registration is left to Awake. The search finds a controller that sits in a scene but has not
// registered yet, so a second one is created only when neither lookup succeeds.
UserCentricsController* UserCentricsController::instance() {
    if (UserCentricsController* registered = _i.Get()) return registered;
    if (UserCentricsController* found = Engine::FindObjectOfType<UserCentricsController>()) return found;
    Engine::GameObject& object = Engine::Runtime::Current().PersistentScene().CreateObject("Usercentrics");
    return &object.AddComponent<UserCentricsController>();
}

// The controller is itself a ConsentSdk, so it can stand in when the SDK has no registered
// instance.
CM::ConsentSdk* UserCentricsController::uInstance() {
    if (CM::ConsentSdk* sdk = CM::ConsentSdk::Instance()) return sdk;
    return instance();
}

void UserCentricsController::Awake() {
    ConsentSdk::Awake();
    // A second controller removes its whole object and leaves before it can touch the registration
    // or the settings of the first.
    if (UserCentricsController* other = _i.Get(); other && other != this) {
        Engine::Destroy(&gameObject());
        return;
    }
    // A repeated Awake must not clear isSubscribed or IsUpdated, which by then may describe a
    // running session.
    if (_isAwakeInitDone) return;
    _i = this;
    gameObject().SetName("Usercentrics");
    options.consentMediation = true;
    options.debugMode = OvLoggerSettings::i().isLog;
    rulesetId = UsercentricsSettings::i().RulesetIDAndroid;
    isSubscribed = false;
    IsUpdated = false;
    Engine::DontDestroyOnLoad(gameObject());
    _isAwakeInitDone = true;
}

void UserCentricsController::SetCallbacks(std::function<void()> onSet, std::function<void()> onChanged) {
    _onSet = std::move(onSet);
    _onChanged = std::move(onChanged);
}

void UserCentricsController::InitializeController() {
    IsUpdated = false;
    Log("Initialize: get isgdpr+isccpa");
    // A flag that is anything other than true counts as no requirement. With neither true, the SDK
    // is not initialized and every consent question that tests IsAcceptAll is answered yes.
    if (ConsentRequirements::IsGdpr != true && ConsentRequirements::IsCcpa != true) {
        UpdateServices(true);
        return;
    }
    _Init();
}

void UserCentricsController::_Init() {
    IsUpdated = false;
    Log("Initialize...");
    rulesetId = UsercentricsSettings::i().RulesetIDAndroid;
    const Engine::Handle<UserCentricsController> self(this);
    uInstance()->Initialize(
        [self](const CM::ReadyStatus& status) {
            if (auto* c = self.Get()) c->_OnInit(status);
        },
        [self](const std::string& error) {
            if (auto* c = self.Get()) c->_OnInitError(error);
        });
}

// Each failure schedules another _Init, with no limit on the number of tries. Until one succeeds
// IsUpdated stays false, so consent does not count as set.
void UserCentricsController::_OnInitError(const std::string& errorMessage) {
    Engine::Log::Warning("[USERCENTRICS] AutoInitialize is {}", errorMessage);
    const Engine::Handle<UserCentricsController> self(this);
    Coroutines::ActionDelayed(
        [self] {
            if (auto* c = self.Get()) c->_Init();
        },
        INIT_RETRY_DELAY);
}

void UserCentricsController::_OnInit(const CM::ReadyStatus& status) {
    Engine::Log::Info("[USERCENTRICS] isGdpr={}", ConsentRequirements::FlagText(ConsentRequirements::IsGdpr));
    // Both conditions are needed: where only the CCPA flag is true, the layer is not opened here
    // even if the SDK asks for consent, and the consents it reports are taken as they are.
    if (status.shouldCollectConsent && ConsentRequirements::IsGdpr == true) {
        if (CheckFirstLaunchReset()) {
            // The routine opens the layer itself once the reset is over, so this path must return
            // or the layer would be opened twice.
            StartRoutine(ShowFirstLayerAfterReset(this));
            return;
        }
        Log("Show first layer");
        Engine::PlayerPrefs::SetInt(FIRST_LAUNCH_KEY, 1);
        ShowFirstLayer();
        return;
    }
    Log("No need show first layer: update services");
    UpdateServices(status.consents);
    _SubUsercentrics();
}

// Returns true when it has started a reset, which happens on the run that finds no mark. The key's
// presence decides, not its value.
bool UserCentricsController::CheckFirstLaunchReset() {
    if (Engine::PlayerPrefs::HasKey(FIRST_LAUNCH_KEY)) return false;
    Engine::PlayerPrefs::SetInt(FIRST_LAUNCH_KEY, 1);
    // Written through at once: a mark lost with the process would reset the next run's answer.
    Engine::PlayerPrefs::Save();
    Log("Fix first start");
    // Cleared before the request, because an answer given during the call would otherwise be
    // overwritten and the routine would wait for its full limit.
    resetAnswered_ = false;
    const Engine::Handle<UserCentricsController> self(this);
    // Failure counts as an answer too: the wait is for the reset to be over, not for it to
    // succeed.
    uInstance()->ClearUserSession(
        [self] {
            Log("Reset succesfull");
            if (auto* c = self.Get()) c->resetAnswered_ = true;
        },
        [self](const std::string&) {
            Log("Reset failed");
            if (auto* c = self.Get()) c->resetAnswered_ = true;
        });
    return true;
}

Engine::Routine UserCentricsController::ShowFirstLayerAfterReset(Engine::Handle<UserCentricsController> self) {
    co_await Engine::WaitForSeconds{FIRST_LAYER_DELAY, Engine::Clock::Game};
    // An answer given before the reset has finished would be wiped by it.
    const double since = Engine::Time::UnscaledTime();
    // The wait ends when the controller has gone, the reset has answered or the limit has passed.
    // Unscaled time keeps a paused game from stretching that limit, unlike the opening delay,
    // which runs on game time.
    std::function<bool()> resetDone = [self, since] {
        const UserCentricsController* c = self.Get();
        return !c || c->resetAnswered_ || Engine::Time::UnscaledTime() - since >= RESET_WAIT_LIMIT;
    };
    co_await Engine::WaitUntil{resetDone};
    // The controller may have been destroyed during either wait.
    UserCentricsController* c = self.Get();
    if (!c) co_return;
    if (!c->resetAnswered_) Engine::Log::Warning("[USERCENTRICS] The consent reset has not answered; the first layer is shown");
    Log("Show first layer (after reset)");
    c->ShowFirstLayer();
}

// Also called by the provider's privacy buttons, so it may run long after the start. The response
// carries a complete list of consents, which replaces the stored one.
void UserCentricsController::ShowFirstLayer() {
    Log("ShowFirstLayer");
    CM::BannerSettings banner;
    banner.firstLayerLayout = CM::FirstLayerLayout::Sheet;
    const Engine::Handle<UserCentricsController> self(this);
    uInstance()->ShowFirstLayer(banner, [self](const CM::ConsentUserResponse& response) {
        if (auto* c = self.Get()) c->UpdateServices(response.consents);
    });
}

void UserCentricsController::_SubUsercentrics() {
    // Initialization can succeed more than once, and a second subscription could have the same
    // change handled twice.
    if (isSubscribed) return;
    isSubscribed = true;
    const Engine::Handle<UserCentricsController> self(this);
    uInstance()->SubscribeOnConsentUpdated([self](const CM::UpdatedConsentEvent& event) {
        if (auto* c = self.Get()) c->OnConsentUpdated(event);
    });
}

void UserCentricsController::OnConsentUpdated(const CM::UpdatedConsentEvent& event) {
    Engine::Log::Info("[USERCENTRICS] OnConsentUpdated ");
    // A change that already arrived (through the first layer's dismissal) is not a second change.
    if (Consents && *Consents == event.consents) {
        Log("Consents unchanged");
        return;
    }
    UpdateServices(event.consents);
}

// The list is replaced as a whole, so pointers returned earlier by the lookups no longer hold. The
// remembered answers are dropped before CheckIsAttAsk, because the callbacks it leads to may ask
// the rules again and must not get results from the old list.
void UserCentricsController::UpdateServices(const std::vector<ServiceConsent>& consents) {
    Consents = consents;
    _isConsentAdsCustom.reset();
    _isConsentFacebook.reset();
    _isConsentKindral.reset();
    _isConsentFirebase.reset();
    std::string text = ">>>Update services...\n------- CONSENTS ---------\n";
    for (const auto& c : consents)
        text += fmt::format("{} {} : {}. {}\n", c.isEssential ? "[E]" : "", c.dataProcessor, c.status ? "True" : "False",
                            c.templateId);
    text += "------- end ---------";
    LogPrivate(text);
    CheckIsAttAsk();
}

// Passing false leaves IsAcceptAll as it was; it does not withdraw an earlier acceptance. The
// update is completed either way.
void UserCentricsController::UpdateServices(bool isAcceptAllThisTime) {
    Log(std::string(">>>>>UpdateServices: ") + (isAcceptAllThisTime ? "True" : "False"));
    if (isAcceptAllThisTime) IsAcceptAll = true;
    CheckIsAttAsk();
}

void UserCentricsController::CheckIsAttAsk() {
    // This platform never needs the tracking prompt.
    Log("Check is ATT request needed = False");
    _OnServicesUpdated();
}

void UserCentricsController::_OnServicesUpdated() {
    Log("Services Updated - OK");
    // Frees the slot that ShowATT tests, so a later tracking request can start.
    attRequest = {};
    // _onSet belongs to the stretch before an update has completed; later changes raise _onChanged
    // alone.
    if (!IsUpdated && _onSet) _onSet();
    // With everything accepted there is no TCF answer to wait for, so the update completes within
    // this call.
    if (IsAcceptAll) {
        IsUpdated = true;
        if (_onChanged) _onChanged();
        return;
    }
    // The number ties an answer to its update. If update 1 is still waiting when update 2 starts,
    // tcfRequest_ is 2, and both the data and the timeout of request 1 fail the comparison and are
    // dropped.
    const std::uint64_t request = ++tcfRequest_;
    // Both flags are reset before the request, since its answer may arrive during the call; the
    // timeout started afterwards then finds tcfAnswered_ set and ends quietly.
    tcfAnswered_ = false;
    tcfTimedOut_ = false;
    const Engine::Handle<UserCentricsController> self(this);
    uInstance()->GetTCFData([self, request](const CM::TCFData& data) {
        if (auto* c = self.Get()) c->OnTcfData(request, data);
    });
    StartRoutine(TcfTimeOut(self, request));
}

// The timeout flag is deliberately absent from the test: data that comes after the limit is still
// stored, and CompleteUpdate runs a second time so that listeners can read the vendor answers.
void UserCentricsController::OnTcfData(std::uint64_t request, const CM::TCFData& data) {
    if (request != tcfRequest_ || tcfAnswered_) return;
    tcfAnswered_ = true;
    tcfData_ = data;
    tcfString_ = data.tcString;
    CompleteUpdate();
}

// Keeps a silent SDK from holding up consent for good. The wait uses unscaled time, so pausing the
// game does not delay it.
Engine::Routine UserCentricsController::TcfTimeOut(Engine::Handle<UserCentricsController> self, std::uint64_t request) {
    co_await Engine::WaitForSeconds{TCF_TIMEOUT, Engine::Clock::Unscaled};
    UserCentricsController* c = self.Get();
    // Nothing is left to do when the controller has gone, a newer update has taken over or the
    // data has arrived.
    if (!c || request != c->tcfRequest_ || c->tcfAnswered_ || c->tcfTimedOut_) co_return;
    Engine::Log::Warning("[USERCENTRICS] No TCF data after {} s; consent is set without it", TCF_TIMEOUT);
    c->tcfTimedOut_ = true;
    c->CompleteUpdate();
}

// IsUpdated is set first, so a listener that asks whether consent is set while handling _onChanged
// gets yes.
void UserCentricsController::CompleteUpdate() {
    IsUpdated = true;
    if (_onChanged) _onChanged();
}

// Opting out has to be stated: an SDK that is not initialized, missing USP data and an absent
// optedOut value all give false. GetConsentLiveRamp turns that false into consent where CCPA
// applies.
bool UserCentricsController::IsCPPAOptedOut() {
    CM::ConsentSdk* sdk = uInstance();
    if (!sdk || !sdk->IsInitialized()) return false;
    const auto usp = sdk->GetUSPData();
    Log(std::string("USP not null: ") + (usp ? "True" : "False"));
    if (!usp) return false;
    const bool optedOut = usp->optedOut.value_or(false);
    LogPrivate(fmt::format("USP_string: {} CCPA OptedOut: {}", usp->uspString, optedOut ? "True" : "False"));
    return optedOut;
}

void UserCentricsController::SetMessagesData() {
    const auto& settings = UsercentricsSettings::i();
    if (CM::ConsentSdk* sdk = uInstance()) {
        sdk->trackingMessages.english = settings.EnglishDefaultMessage;
        // Emptied first, so that calling this again replaces the translations instead of adding
        // them twice.
        sdk->trackingMessages.byLanguage.clear();
        for (const auto& m : settings.LocalizationMessages)
            sdk->trackingMessages.byLanguage.push_back({m.language, m.popupMessage, m.manualIsoCode});
    }
}

// The status is shared by all callers and asked for again while it is still undetermined. If the
// SDK answers after the call has returned, this call gives the old value and a later one gives the
// new.
CM::AuthorizationStatus UserCentricsController::AttStatus() {
    if (_attStatus == CM::AuthorizationStatus::NotDetermined) {
        if (CM::ConsentSdk* sdk = uInstance())
            sdk->GetTrackingAuthorizationStatus([](CM::AuthorizationStatus status) { _attStatus = status; });
    }
    return _attStatus;
}

bool UserCentricsController::IsAttAllowed() { return AttStatus() == CM::AuthorizationStatus::Authorized; }
bool UserCentricsController::IsNeedAtt() { return AttStatus() == CM::AuthorizationStatus::NotDetermined; }

void UserCentricsController::ShowATT() {
    // One request at a time; the handle is cleared in _OnServicesUpdated.
    if (attRequest) return;
    attRequest = StartRoutine(RequestATT(this));
}

Engine::Routine UserCentricsController::RequestATT(Engine::Handle<UserCentricsController> self) {
    Log("Ask for ATT");
    // The answer passed to this callback is ignored; the status is read separately after the
    // delay, and that reading is what gets stored and reported.
    if (CM::ConsentSdk* sdk = uInstance()) sdk->RequestTrackingAuthorization([](CM::AuthorizationStatus) {});
    co_await Engine::WaitForSeconds{ATT_STATUS_DELAY, Engine::Clock::Game};
    CM::ConsentSdk* sdk = uInstance();
    if (!sdk) co_return;
    sdk->GetTrackingAuthorizationStatus([self](CM::AuthorizationStatus status) {
        _attStatus = status;
        // The report, the stored status and the statistics do not depend on the controller, so
        // they go ahead even if it has been destroyed; the handle guards just the last step. A
        // status still undetermined is reported but sends no statistics event.
        if (PreATT* preAtt = PreATT::instance()) preAtt->ReportAttStatus(StatusName(status));
        if (status == CM::AuthorizationStatus::Authorized) SendAnaliticEvent(ATT_ACCEPT, true);
        else if (status == CM::AuthorizationStatus::Restricted) SendAnaliticEvent(ATT_RESTRICTED, false);
        else if (status == CM::AuthorizationStatus::Denied) SendAnaliticEvent(ATT_DENIED, false);
        if (auto* c = self.Get()) c->_OnServicesUpdated();
    });
}

void UserCentricsController::SendAnaliticEvent(const std::string& key, bool isConsentGiven) {
    FirebaseLogger::SubmitCustomStats({{key, isConsentGiven ? "True" : "False"}}, key);
}

// The rules.

bool UserCentricsController::StatusOf(const ServiceConsent* consent, const std::string& name) const {
    // A service missing from the list counts as refused, and the log tells that case apart from a
    // real refusal.
    if (!consent) {
        Log("Not found: " + name);
        return false;
    }
    return consent->status;
}

// One refused advertising service is enough for no. With two advertising services, one granted and
// one refused, the result is false; a refused service whose row is not marked isAds changes
// nothing. A list with no advertising service gives true.
bool UserCentricsController::IsConsentAdsCustom() {
    if (IsAcceptAll) return true;
    if (!Consents) {
        Engine::Log::Warning("Trying to get IsConsentAds when contesnts is not updated! - Use FALSE value");
        return false;
    }
    if (_isConsentAdsCustom) return *_isConsentAdsCustom;
    for (const auto& consent : *Consents) {
        const DataProvider& row = GetDataProvider(consent);
        if (row.isAds && !consent.status) {
            _isConsentAdsCustom = false;
            return false;
        }
    }
    _isConsentAdsCustom = true;
    return true;
}

// The result is remembered, including a false for a missing service, until UpdateServices receives
// the next list.
bool UserCentricsController::GetConsentKindral() {
    if (IsAcceptAll) return true;
    if (!Consents) return false;
    if (_isConsentKindral) return *_isConsentKindral;
    _isConsentKindral = StatusOf(GetServiceConsentByName(NAME_KINDRAL), NAME_KINDRAL);
    return *_isConsentKindral;
}

bool UserCentricsController::GetConsentFacebook() {
    if (IsAcceptAll) return true;
    if (!Consents) return false;
    const ServiceConsent* consent = GetServiceConsentByName("Facebook SDK");
    return consent && consent->status;
}

// The exact name decides when it is present, even if it was refused. The looser search takes the
// first processor whose name contains the word, and is tried only when the exact name is missing.
bool UserCentricsController::GetConsentAmazon() {
    if (IsAcceptAll) return true;
    if (!Consents) return false;
    if (const ServiceConsent* consent = GetServiceConsentByName("Amazon Mobile Ads")) return consent->status;
    if (const ServiceConsent* loose = GetServiceConsentByPartname("amazon")) {
        Log(fmt::format("Amazon: found in consents by 'amazon': {}", loose->status ? "True" : "False"));
        return loose->status;
    }
    Log("Not found: Amazon Mobile Ads");
    return false;
}

// CCPA works by opting out, so there the answer is the reverse of the opt-out and no vendor is
// looked up. Elsewhere the TCF vendor decides, by id and then by name; if no TCF data has ever
// arrived, both lookups return null and the answer is false.
bool UserCentricsController::GetConsentLiveRamp() {
    if (IsAcceptAll) return true;
    if (ConsentRequirements::IsCcpa == true) return !IsCPPAOptedOut();
    const TCFVendor* vendor = GetTcfVendorByVendorID(LIVERAMP_VENDOR_ID);
    if (!vendor) vendor = GetTcfVendorByPartname("liveramp");
    if (!vendor) {
        Log("Cant find vendor liveramp!");
        return false;
    }
    Log(fmt::format("Find vendor with id: {}. name: {}", vendor->id, vendor->name));
    // A vendor that is listed without a consent value counts as refused.
    return vendor->consent.value_or(false);
}

bool UserCentricsController::GetAteFlag() {
    if (IsAcceptAll) return true;
    if (!Consents) return false;
    const ServiceConsent* consent = GetServiceConsentByName("Facebook Audience Network");
    return consent && consent->status;
}

bool UserCentricsController::GetConsentByName(const std::string& name) {
    if (IsAcceptAll) return true;
    if (!Consents) return false;
    return StatusOf(GetServiceConsentByName(name), name);
}

// The comparison is exact and case-sensitive. The pointer leads into Consents, so use it at once
// and do not keep it past the next UpdateServices.
const UserCentricsController::ServiceConsent* UserCentricsController::GetServiceConsentByName(const std::string& name) const {
    if (name.empty() || !Consents) return nullptr;
    const auto it = std::find_if(Consents->begin(), Consents->end(), [&](const ServiceConsent& c) { return c.dataProcessor == name; });
    return it == Consents->end() ? nullptr : &*it;
}

const UserCentricsController::ServiceConsent* UserCentricsController::GetServiceConsentByTemplate(
    const std::string& templateId) const {
    if (templateId.empty() || !Consents) return nullptr;
    const auto it =
        std::find_if(Consents->begin(), Consents->end(), [&](const ServiceConsent& c) { return c.templateId == templateId; });
    return it == Consents->end() ? nullptr : &*it;
}

const UserCentricsController::TCFVendor* UserCentricsController::GetTcfVendorByVendorID(int vendorId) const {
    if (!tcfData_) return nullptr;
    const auto& vendors = tcfData_->vendors;
    const auto it = std::find_if(vendors.begin(), vendors.end(), [&](const TCFVendor& v) { return v.id == vendorId; });
    return it == vendors.end() ? nullptr : &*it;
}

// Vendor names are lowered but the argument is not, so callers must pass lower case: "liveramp"
// matches a vendor called "LiveRamp", while "LiveRamp" as the argument would match nothing.
const UserCentricsController::TCFVendor* UserCentricsController::GetTcfVendorByPartname(const std::string& vendor) const {
    if (vendor.empty() || !tcfData_) return nullptr;
    const auto& vendors = tcfData_->vendors;
    const auto it = std::find_if(vendors.begin(), vendors.end(), [&](const TCFVendor& v) {
        return DataProcessorTable::Lower(v.name).find(vendor) != std::string::npos;
    });
    return it == vendors.end() ? nullptr : &*it;
}

// Unlike GetConsentFacebook, this accepts the shorter processor name as a fallback and remembers
// the result, so the two can differ for a list that has only the shorter name.
bool UserCentricsController::IsConsentFacebook() {
    if (IsAcceptAll) return true;
    if (!Consents) return false;
    if (_isConsentFacebook) return *_isConsentFacebook;
    const ServiceConsent* consent = GetServiceConsentByName("Facebook SDK");
    if (!consent) consent = GetServiceConsentByName("Facebook");
    _isConsentFacebook = consent && consent->status;
    return *_isConsentFacebook;
}

// Looks the service up by template id, so a changed display name does not affect the answer.
bool UserCentricsController::GetConsentFirebase() {
    if (IsAcceptAll) return true;
    if (!Consents) return false;
    if (_isConsentFirebase) return *_isConsentFirebase;
    const ServiceConsent* consent = GetServiceConsent(TEMPLATE_Firebase);
    _isConsentFirebase = consent && consent->status;
    return *_isConsentFirebase;
}

const UserCentricsController::ServiceConsent* UserCentricsController::GetServiceConsent(const std::string& templateId) const {
    if (!Consents) return nullptr;
    const auto it =
        std::find_if(Consents->begin(), Consents->end(), [&](const ServiceConsent& c) { return c.templateId == templateId; });
    return it == Consents->end() ? nullptr : &*it;
}

// As in the vendor search, partname has to be lower case already. The first match in list order is
// returned, whatever its status.
const UserCentricsController::ServiceConsent* UserCentricsController::GetServiceConsentByPartname(
    const std::string& partname) const {
    if (!Consents) return nullptr;
    const auto it = std::find_if(Consents->begin(), Consents->end(), [&](const ServiceConsent& c) {
        return DataProcessorTable::Lower(c.dataProcessor).find(partname) != std::string::npos;
    });
    return it == Consents->end() ? nullptr : &*it;
}

void UserCentricsController::Log(const std::string& msg) { OvLogger::Log("[USERCENTRICS]: " + msg, false, false); }

// Differs from Log in the second argument alone; the consent list and the USP string go through
// here.
void UserCentricsController::LogPrivate(const std::string& msg) { OvLogger::Log("[USERCENTRICS]: " + msg, true, false); }

}  // namespace OvKit
