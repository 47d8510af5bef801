/*
 * Runs the ads start-up as one coroutine: consent requirements, consent, VPN check, platform
 * status and remote ad unit ids, then ad initialisation and social SDK activation. The waits have
 * no timeout, so a condition that stays false holds the chain at its step while a repeated warning
 * names it. Outside services are mostly reached through ServicesInitializerDependencies.
 * Application pauses and resumes drive the social activation separately from the chain, and
 * consent changes are followed once ads have been initialised.
 */
#include "kit/AdNetworksManager/AdsInitilizers/ServicesInitializer.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <utility>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "kit/AdNetworksManager/AdsInitilizers/ServicesInitializerDependencies.h"
#include "kit/AdNetworksManager/AdsInitilizers/ServicesInitilizerSettings.h"
#include "kit/FirebaseCrashlytics/FirebaseCrashlyticsInitializer.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"
#include "platform/SocialSdk/SocialSdk.h"

namespace OvKit::AdNetworks {
namespace {

using Deps = ServicesInitializerDependencies;
using Platform::SocialSdk::SocialSdk;

// The condition of one wait: tests it and, while it fails, reports every
// LONG_WAIT_REPORT_SECONDS of unscaled time how long the chain has been waiting for `what`.
std::function<bool()> Reporting(const char* what, std::function<bool()> condition) {
    const double start = Engine::Time::UnscaledTime();
    // The deadline is shared through a pointer because the function is copied into WaitUntil: the
    // first direct test and the later polls then use one report time. It also lets the non-mutable
    // lambda update it.
    auto nextReport = std::make_shared<double>(start + ServicesInitializer::LONG_WAIT_REPORT_SECONDS);
    return [what, condition = std::move(condition), start, nextReport] {
        if (condition()) return true;
        const double now = Engine::Time::UnscaledTime();
        if (now >= *nextReport) {
            *nextReport = now + ServicesInitializer::LONG_WAIT_REPORT_SECONDS;
            Engine::Log::Warning("Ads start-up: still waiting for {} after {:.0f} s", what, now - start);
        }
        return false;
    };
}

// Empty text counts as blank, since std::all_of is true for an empty range. The unsigned char
// parameter keeps std::isspace within its defined input.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

const char* ToString(ServicesInitializer::ChainStep step) {
    switch (step) {
        case ServicesInitializer::ChainStep::NotStarted: return "not started";
        case ServicesInitializer::ChainStep::WaitingConsentRequirements: return "waiting for the consent requirements";
        case ServicesInitializer::ChainStep::WaitingConsent: return "waiting for consent";
        case ServicesInitializer::ChainStep::WaitingVpnTest: return "waiting for the VPN check";
        case ServicesInitializer::ChainStep::WaitingStatus: return "waiting for the platform status";
        case ServicesInitializer::ChainStep::WaitingRemoteAdUnits: return "waiting for the remote ad unit ids";
        case ServicesInitializer::ChainStep::Done: return "done";
    }
    // Reached only by a value outside the listed steps. With no default label, a compiler can warn
    // when a new step lacks a name.
    return "?";
}

ServicesInitializer::ServicesInitializer() {
    // The dependencies are fetched when the lambda runs, not here, so it follows whichever set is
    // current at that time.
    adsAllowedByVpn_ = [] { return Deps::Get().isVpnTestPassed(); };
    applySocialConsent_ = [] {
        const Deps& deps = Deps::Get();
        // Consent under any one of the three names is enough, and both switches below get the same
        // result, so a refusal turns them off as well.
        const bool consent = deps.getConsentByName("Facebook Audience Network") || deps.getConsentByName("Facebook") ||
                             deps.getConsentByName("Facebook SDK");
        SocialSdk::Sdk().SetAutoLogAppEventsEnabled(consent);
        SocialSdk::Sdk().SetAdvertiserIDCollectionEnabled(consent);
    };
}

ServicesInitializer::~ServicesInitializer() = default;

void ServicesInitializer::Start() {
    SingletonMonoless::Start();
    // With the setting off, the chain waits for someone to call Initialize.
    if (ServicesInitilizerSettings::i().isInitializeAutomatically) Initialize();
    MonoBehaviourEvents::CheckInstance();
}

void ServicesInitializer::Initialize() {
    // The flag is not cleared in this code, so a second call, automatic or manual, can't start a
    // parallel chain.
    if (started_) return;
    started_ = true;
    firebaseCrashlyticsInitializer = std::make_unique<FirebaseServices::FirebaseCrashlyticsInitializer>();
    StartCoroutine(Wait(this));
}

bool ServicesInitializer::IsConsent() { return Deps::Get().isConsentAds(); }

void ServicesInitializer::EnterStep(ChainStep step) {
    step_ = step;
    Engine::Log::Info("Ads start-up: {}", ToString(step));
}

Engine::Routine ServicesInitializer::Wait(ServicesInitializer* self) {
    // This reference is used across suspensions, so the dependency set must stay alive and in
    // place until the chain ends.
    const Deps& deps = Deps::Get();

    Log("Wait consent requirements ready...");
    self->EnterStep(ChainStep::WaitingConsentRequirements);
    std::function<bool()> requirementsKnown = Reporting("the consent requirements", deps.isConsentRequirementsReady);
    // Each wait tests its condition once before suspending, so a step that is already satisfied
    // goes on without giving up control.
    if (!requirementsKnown()) co_await Engine::WaitUntil{requirementsKnown};

    Log("Ask consent...");
    deps.askConsent();
    Log("Wait Consent");
    self->EnterStep(ChainStep::WaitingConsent);
    std::function<bool()> consentSet = Reporting("consent", deps.isConsentSet);
    if (!consentSet()) co_await Engine::WaitUntil{consentSet};
    self->consentStepDone_ = true;

    Log("Wait VPN Checker");
    // From here on every ad show also needs a passed check.
    deps.addAdsAllowChecker(self->adsAllowedByVpn_);
    self->EnterStep(ChainStep::WaitingVpnTest);
    std::function<bool()> vpnPassed = Reporting("the VPN check", deps.isVpnTestPassed);
    if (!vpnPassed()) co_await Engine::WaitUntil{vpnPassed};

    self->EnterStep(ChainStep::WaitingStatus);
    std::function<bool()> statusKnown = Reporting("the platform status", [&deps] { return deps.statusLft().has_value(); });
    if (!statusKnown()) co_await Engine::WaitUntil{statusKnown};
    const std::string lft = deps.statusLft().value_or(std::string());
    // The wait above needs a status to be present, not to have content: a value of only spaces
    // ends the wait, but no first-party data is sent.
    if (!IsBlank(lft)) {
        Log(std::string("Set first-party data ") + FIRST_PARTY_DATA_KEY + " = " + lft);
        deps.setNetworkCustomData(std::map<std::string, std::string>{{FIRST_PARTY_DATA_KEY, lft}});
    }

    // Built-in ids are tidied before anything else reads them.
    deps.tidyAdUnitIds();
    Log("Wait Remote ad units");
    const ServicesInitializerDependencies::RemoteAdUnits remote = deps.startRemoteAdUnits();
    self->EnterStep(ChainStep::WaitingRemoteAdUnits);
    std::function<bool()> remoteDone = Reporting("the remote ad unit ids", remote.isReady);
    if (!remoteDone()) co_await Engine::WaitUntil{remoteDone};
    // The ids are applied after the fetch reports ready and before initializeAds, so the ads start
    // with the remote values in place.
    remote.apply();
    Log("Wait - OK");
    Log("Initialize AdnetworksMnager");
    Engine::Log::Info("Ads start-up: initialising ads");
    // Consent is read here, after all the waits, so an answer that changed during them is the one
    // used.
    deps.initializeAds(IsConsent());

    Log("Fb activate app");
    self->FacebookActivateApp();
    // The handler keeps a raw pointer, so this object has to outlive the subscription.
    deps.subscribeConsentChanged([self] { self->OnConsent(); });
    self->EnterStep(ChainStep::Done);
}

// Activates at most once between pauses, as the flag is cleared on a pause. When requirements are
// missing, the call is queued behind consent and the advertising id, and the flag stays false so
// that the queued call can go through.
void ServicesInitializer::FacebookActivateApp() {
    if (isFbActivated) return;
    const Deps& deps = Deps::Get();
    if (!deps.isGettersDone() || !deps.isConsentSet()) {
        OvLogger::Log("Facebook: Wait for requirements...");
        // Each call queues one more deferred activation; the first to run sets the flag.
        deps.executeOnConsentReady([this] { Deps::Get().executeOnAdvertisingId([this] { FacebookActivateApp(); }); });
        return;
    }
    OvLogger::Log("Facebook: ActivateApp");
    Platform::SocialSdk::ISocialSdk& sdk = SocialSdk::Sdk();
    // An initialised SDK is activated directly; otherwise activation waits for the init callback.
    // The flag below doesn't wait for it, so another call in the meantime won't start a second
    // Init.
    if (sdk.IsInitialized()) {
        OvLogger::Log("Facebook initialized. ActivateApp.");
        sdk.ActivateApp();
    } else {
        OvLogger::Log("Facebook: Not initialized - Init");
        // The switches follow consent before the first activation of the run.
        sdk.Init([this] {
            SetFbConsent();
            OvLogger::Log("Facebook: Activate app after init");
            SocialSdk::Sdk().ActivateApp();
        });
    }
    // Set at once, before an initialisation has completed.
    isFbActivated = true;
}

// Going through executeOnConsentReady keeps the switches from being set from an answer that has
// not been given yet.
void ServicesInitializer::SetFbConsent() { Deps::Get().executeOnConsentReady(applySocialConsent_); }

void ServicesInitializer::OnConsent() { SetFbConsent(); }

// Clearing the flag on a pause makes the next resume count as a new activation. A resume can come
// before the chain has finished; FacebookActivateApp then defers itself if consent is not ready.
void ServicesInitializer::OnApplicationPause(bool pause) {
    if (pause) {
        isFbActivated = false;
    } else {
        FacebookActivateApp();
    }
}

void ServicesInitializer::Log(const std::string& msg) { OvLogger::Log("OvServicesInit:" + msg, false, false); }

}  // namespace OvKit::AdNetworks
