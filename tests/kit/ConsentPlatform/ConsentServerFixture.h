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

// The local server with its consent routes, the requirement checks pointed at it, default consent
// settings and no known regime, and a headless engine with a data folder. Frames are stepped with
// exact game time while the transfers move on in real time.
class ConsentServerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Network::SetReachabilityOverride(true);
        ASSERT_TRUE(server.Start());
        Tools::ConsentRoutes::Install(server);
        OvKit::UserConsentSettings::i() = OvKit::UserConsentSettings{};
        auto& requests = OvKit::ConsentRequestsSettings::i();
        requests.userServiceBaseUrl = server.BaseUrl();
        requests.locationFunctionUrl = server.BaseUrl() + Tools::ConsentRoutes::CALIFORNIA_PATH;
        OvKit::ConsentRequirements::IsGdpr.reset();
        OvKit::ConsentRequirements::IsCcpa.reset();
    }
    void TearDown() override {
        OvKit::UserConsentSettings::i() = OvKit::UserConsentSettings{};
        Engine::Network::SetReachabilityOverride(std::nullopt);
    }

    // Steps frames, letting real time pass between them, until the predicate holds; a test failure
    // after maxRealSeconds.
    bool StepUntilReal(const std::function<bool()>& predicate, double maxRealSeconds = 20.0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxRealSeconds);
        while (!predicate()) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "condition not reached in " << maxRealSeconds << " s of real time";
                return false;
            }
            engine.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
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
