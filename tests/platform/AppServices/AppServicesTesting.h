#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/AppServices/AppServicesSettings.h"
#include "tests/support/EngineHarness.h"
#include "tools/platform_server/PlatformServer.h"

namespace Testing {

// Steps frames, a millisecond of real time apart, until the predicate holds: for waits on
// loopback HTTP and on the SDK's own thread. A test failure and false after realSeconds.
inline bool StepUntilReal(EngineHarness& engine, const std::function<bool()>& predicate, const std::string& what,
                          double realSeconds = 10.0) {
    return engine.StepUntilReal(predicate, realSeconds, what);
}

// Waits in real time without stepping a frame.
inline bool WaitReal(const std::function<bool()>& predicate, double realSeconds = 10.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (predicate()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return predicate();
}

// The local platform server answering GET /config with body, and the SDK pointed at it.
inline void ServeConfig(Tools::PlatformServer& server, const std::string& body, double fetchTimeoutSeconds = 2.0,
                        double realtimePollSeconds = 3600.0) {
    ASSERT_TRUE(server.IsRunning() || server.Start());
    server.Route("GET", "/config", [body](const Tools::ServerRequest&) { return Tools::ServerAnswer::Json(body); });
    auto& settings = Platform::AppServices::AppServicesSettings::Current();
    settings.remoteConfigUrl = server.BaseUrl() + "/config";
    settings.remoteConfigTimeoutSeconds = fetchTimeoutSeconds;
    settings.realtimePollSeconds = realtimePollSeconds;
}

}  // namespace Testing
