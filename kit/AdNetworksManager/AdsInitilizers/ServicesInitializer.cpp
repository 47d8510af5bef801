#include "kit/AdNetworksManager/AdsInitilizers/ServicesInitializer.h"

#include <functional>

#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdsInitilizers/ServicesInitilizerSettings.h"
#include "kit/ConsentPlatform/ConsentRequirements.h"
#include "kit/GDPRConsent/UserConsentController.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"

namespace OvKit::AdNetworks {

void ServicesInitializer::Start() {
    SingletonMonoless::Start();
    if (ServicesInitilizerSettings::i().isInitializeAutomatically) Initialize();
    MonoBehaviourEvents::CheckInstance();
}

void ServicesInitializer::Initialize() {
    if (started_) return;
    started_ = true;
    StartCoroutine(Wait(this));
}

bool ServicesInitializer::IsConsent() { return UserConsentController::IsConsentAds(); }

Engine::Routine ServicesInitializer::Wait(ServicesInitializer* self) {
    Log("Wait consent requirements ready...");
    std::function<bool()> requirementsKnown = [] { return ConsentRequirements::IsReady(); };
    if (!requirementsKnown()) co_await Engine::WaitUntil{requirementsKnown};
    Log("Ask consent...");
    if (UserConsentController* consent = UserConsentController::instance()) consent->AskConsent();
    Log("Wait Consent");
    std::function<bool()> consentSet = [] { return UserConsentController::IsConsentSet(); };
    if (!consentSet()) co_await Engine::WaitUntil{consentSet};
    self->consentStepDone_ = true;
    self->ContinueAfterConsent();
}

void ServicesInitializer::ContinueAfterConsent() {
    Log("Consent set");
    // The steps between consent and the ads facade (the VPN gate, the platform's status, the ad
    // unit ids) join here; until then ads start as soon as consent is set.
    if (AdNetworksManager* ads = AdNetworksManager::instance()) ads->Initialize(IsConsent());
}

void ServicesInitializer::Log(const std::string& msg) { OvLogger::Log("OvServicesInit:" + msg, false, false); }

}  // namespace OvKit::AdNetworks
