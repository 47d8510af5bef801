#pragma once

#include <chrono>
#include <functional>

#include <gtest/gtest.h>
#include <thread>

#include "engine/time/Time.h"
#include "kit/ConsentPlatform/ConsentRequirements.h"
#include "kit/GDPRConsent/Requests/UserConsentSettings.h"
#include "engine/net/Network.h"
#include "tests/support/EngineHarness.h"
#include "tools/platform_server/ConsentRoutes.h"
#include "tools/platform_server/PlatformServer.h"

namespace Testing {

// The server's consent routes, the requirement checks pointed at them and the consent settings as
// shipped.
inline void ServeConsentChecks(Tools::PlatformServer& server) {
    Tools::ConsentRoutes::Install(server);
    OvKit::UserConsentSettings::i() = OvKit::UserConsentSettings{};
    auto& requests = OvKit::ConsentRequestsSettings::i();
    requests.userServiceBaseUrl = server.BaseUrl();
    requests.locationFunctionUrl = server.BaseUrl() + Tools::ConsentRoutes::CALIFORNIA_PATH;
}

// The local server with its consent routes, the requirement checks pointed at it, default consent
// settings and no known regime, and a headless engine with a data folder. Frames are stepped with
// exact game time while the transfers move on in real time.
class ConsentServerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Network::SetReachabilityOverride(true);
        ASSERT_TRUE(server.Start());
        ServeConsentChecks(server);
        OvKit::ConsentRequirements::IsGdpr.reset();
        OvKit::ConsentRequirements::IsCcpa.reset();
    }
    void TearDown() override {
        OvKit::UserConsentSettings::i() = OvKit::UserConsentSettings{};
        Engine::Network::SetReachabilityOverride(std::nullopt);
    }

    bool StepUntilReal(const std::function<bool()>& predicate, double maxRealSeconds = 20.0) {
        return engine.StepUntilReal(predicate, maxRealSeconds);
    }

    std::size_t GdprRequests() const { return server.RequestsTo("GET", Tools::ConsentRoutes::GDPR_PATH).size(); }
    std::size_t CaliforniaRequests() const {
        return server.RequestsTo("GET", Tools::ConsentRoutes::CALIFORNIA_PATH).size();
    }
    void Script(const char* path, const char* key, const std::string& mode) {
        ASSERT_TRUE(Tools::ConsentRoutes::Script(server, path, key, mode)) << mode;
    }

    // Frames with a little real time between them for the transfers.
    void StepFramesReal(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }
    // Frames of exact game time, with a little real time between them for the transfers.
    void StepGameSeconds(double seconds) {
        const double until = Engine::Time::GameTime() + seconds;
        while (Engine::Time::GameTime() < until) {
            engine.Step();
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    }

    // Declared first: it outlives the engine's connections.
    Tools::PlatformServer server;
    TempDir data;
    EngineHarness engine{{.dataDir = data.Path()}};
};

}  // namespace Testing
