#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/time/Time.h"
#include "kit/ConsentPlatform/ConsentRequirements.h"
#include "kit/GDPRConsent/Requests/UserConsentSettings.h"
#include "tests/kit/OvUtils/OvNetworking/NetworkFixture.h"
#include "tools/platform_server/ConsentRoutes.h"

namespace Testing {

// The local server with its consent routes, the requirement checks pointed at it, default consent
// settings and no known regime.
class ConsentServerFixture : public NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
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
        NetworkFixture::TearDown();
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
};

}  // namespace Testing
