#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "engine/net/Network.h"
#include "kit/ConsentPlatform/ConsentRequirements.h"
#include "kit/ConsentPlatform/UserCentricsController.h"
#include "kit/GDPRConsent/Requests/UserConsentSettings.h"
#include "kit/GDPRConsent/UserConsentController.h"
#include "platform/ConsentManagement/ScriptedConsentPlatform.h"
#include "tests/kit/ConsentPlatform/ServiceDisposal.h"
#include "tests/kit/ConsentPlatform/UserCentricsControllerTestAccess.h"
#include "tests/support/EngineHarness.h"

namespace Testing {

// The consent facade as the bootstrap creates it, over a scripted consent platform, with the
// regime forced through the consent settings (no request is sent).
class ConsentFacadeFixture : public ::testing::Test {
protected:
    using ScriptedConsentPlatform = Platform::ConsentManagement::ScriptedConsentPlatform;
    using ServiceConsent = Platform::ConsentManagement::ServiceConsent;

    ConsentFacadeFixture() {
        Engine::Network::SetReachabilityOverride(true);
        OvKit::ConsentRequirements::IsGdpr.reset();
        OvKit::ConsentRequirements::IsCcpa.reset();
        OvKit::UserCentricsControllerTestAccess::Reset();
        OvKit::UserConsentSettings::i() = OvKit::UserConsentSettings{};
        // No address: an unforced check fails at once and sends nothing.
        OvKit::ConsentRequestsSettings::i() = OvKit::ConsentRequestsSettings{};
        OvKit::UserConsentController::InitializeService();
        platform = &OvKit::UserCentricsController::instance()->UsePlatform(std::make_unique<ScriptedConsentPlatform>());
    }
    ~ConsentFacadeFixture() override {
        DisposeService<OvKit::UserConsentController>();
        OvKit::UserConsentSettings::i() = OvKit::UserConsentSettings{};
        Engine::Network::SetReachabilityOverride(std::nullopt);
    }

    // The requirement check the facade starts one frame after its creation answers these.
    void Regime(bool gdpr, bool ccpa) {
        auto& settings = OvKit::UserConsentSettings::i();
        settings.isForceGdprSet = true;
        settings.isForceGdprValue = gdpr;
        settings.isForceCaliforniaRequest = true;
        settings.isForceCaliforniaSet = true;
        settings.isForceCaliforniaValue = ccpa;
        engine.StepUntil(120, [] { return OvKit::ConsentRequirements::IsReady(); }, "the forced requirements");
    }
    // The regime, then the consent question as the start-up chain asks it.
    void Ask(bool gdpr, bool ccpa) {
        Regime(gdpr, ccpa);
        Facade().AskConsent();
    }

    OvKit::UserConsentController& Facade() { return *OvKit::UserConsentController::instance(); }
    OvKit::UserCentricsController& Controller() { return *OvKit::UserCentricsController::instance(); }

    // The shipped table's services, every one granted unless named in denied.
    static std::vector<ServiceConsent> Consents(std::initializer_list<const char*> denied = {}) {
        std::vector<ServiceConsent> consents;
        for (const auto& row : OvKit::DataProcessorTable::dataProviders()) {
            const bool deny = std::find_if(denied.begin(), denied.end(), [&](const char* n) { return row.name == n; }) !=
                              denied.end();
            consents.push_back({row.templateId.empty() ? "KdrlGames1" : row.templateId, row.name, !deny,
                                row.name == "Usercentrics Consent Management Platform"});
        }
        return consents;
    }

    TempDir data;
    EngineHarness engine{{.dataDir = data.Path()}};
    ScriptedConsentPlatform* platform = nullptr;
};

}  // namespace Testing
