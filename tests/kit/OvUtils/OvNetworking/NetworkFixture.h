#pragma once

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "engine/net/Network.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tools/platform_server/PlatformServer.h"

namespace Testing {

// The local platform server and a headless engine. Frames are stepped with exact game time while
// the transfers move on in real time.
class NetworkFixture : public ::testing::Test {
protected:
    NetworkFixture() = default;
    explicit NetworkFixture(EngineHarness::Options options) : engine(std::move(options)) {}

    void SetUp() override {
        Engine::Network::SetReachabilityOverride(true);
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override { Engine::Network::SetReachabilityOverride(std::nullopt); }

    std::string Url(const std::string& pathAndQuery) const { return server.BaseUrl() + pathAndQuery; }

    bool StepUntilReal(const std::function<bool()>& predicate, double maxRealSeconds = 20.0) {
        return engine.StepUntilReal(predicate, maxRealSeconds);
    }

    // Declared first: it outlives the engine's connections.
    Tools::PlatformServer server;
    EngineHarness engine;
    KitState kit;
};

}  // namespace Testing
