#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/GaidGetterPlugin/AndroidPlayer.h"
#include "platform/GaidGetterPlugin/IdentifierPlugin.h"
#include "platform/GaidGetterPlugin/ScriptedIdentifierPlugin.h"
#include "kit/UserIdController/UserIdConsent.h"
#include "tests/kit/UserIdController/UserIdControllerTestAccess.h"
#include "tests/support/EngineHarness.h"

namespace Testing {

// A headless engine on a data folder of its own, the scripted identifier plug-in in place, and
// everything the identifier code keeps for the process put back afterwards.
class UserIdFixture : public ::testing::Test {
public:
    using Call = Platform::GaidGetterPlugin::IdentifierCall;
    using Answer = Platform::GaidGetterPlugin::ScriptedAnswer;

protected:

    UserIdFixture() { Start(); }
    void TearDown() override {
        OvKit::UserIdControllerTestAccess::Destroy();
        EXPECT_FALSE(OvKit::UserIdControllerTestAccess::IsQueueWaiting()) << "a test left actions queued";
        Platform::GaidGetterPlugin::IdentifierPlugin::Set(nullptr);
        Platform::GaidGetterPlugin::AndroidPlayer::ResetCurrentActivity();
        OvKit::UserIdConsent::Install({});
    }

    // A later run of the program on the same data folder (the plug-in stays as scripted).
    void Restart() {
        engine_.reset();
        Start();
    }
    EngineHarness& engine() { return *engine_; }

    static void GiveConsent(bool isSet, bool isKindral) {
        OvKit::UserIdConsent::Install({[isSet] { return isSet; }, [isKindral] { return isKindral; }});
    }

    TempDir data_;
    std::optional<EngineHarness> engine_;
    Platform::GaidGetterPlugin::ScriptedIdentifierPlugin& plugin =
        Platform::GaidGetterPlugin::IdentifierPlugin::Install(
            std::make_unique<Platform::GaidGetterPlugin::ScriptedIdentifierPlugin>());

private:
    void Start() {
        EngineHarness::Options options;
        options.dataDir = data_.Path();
        engine_.emplace(options);
    }
};

}  // namespace Testing
