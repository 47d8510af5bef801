/*
 * Plays two launches of the consent flow against a local server and checks what the player is
 * asked and what is kept. Each launch builds a new engine and new services on the same data
 * folder, so that the answer can carry over only through what was stored. The first run waits for
 * the banner and accepts everything; the second must reach consent with no banner. Both ask the
 * server for the requirements.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "engine/prefs/PlayerPrefs.h"
#include "kit/AdNetworksManager/AdsInitilizers/ServicesInitializer.h"
#include "kit/ConsentPlatform/UserCentricsController.h"
#include "kit/GDPRConsent/UserConsentController.h"
#include "platform/ConsentManagement/DesktopConsentPlatform.h"
#include "platform/ConsentManagement/TcString.h"
#include "engine/net/Network.h"
#include "kit/ConsentPlatform/ConsentRequirements.h"
#include "kit/GDPRConsent/Requests/UserConsentSettings.h"
#include "tests/support/EngineHarness.h"
#include "tools/platform_server/ConsentRoutes.h"
#include "tools/platform_server/PlatformServer.h"
#include "tests/kit/ConsentPlatform/ConsentServerFixture.h"
#include "tests/kit/ConsentPlatform/ServiceDisposal.h"
#include "tests/kit/ConsentPlatform/UserCentricsControllerTestAccess.h"

namespace {

using OvKit::UserConsentController;
using OvKit::UserCentricsController;
using Platform::ConsentManagement::DesktopConsentPlatform;

// The start-up chain, the facade and the desktop consent platform against the local server, in a
// data folder that outlives one run: what a player meets on the first and the second launch.
class ConsentFlowTest : public ::testing::Test {
protected:
    // If the server does not start, the assertion leaves SetUp and the test body is not run, but
    // TearDown still is.
    void SetUp() override {
        Engine::Network::SetReachabilityOverride(true);
        ASSERT_TRUE(server.Start());
        Testing::ServeConsentChecks(server);
    }
    void TearDown() override {
        EndRun();
        Engine::Network::SetReachabilityOverride(std::nullopt);
    }
    static void EndRun() {
        Testing::DisposeService<OvKit::AdNetworks::ServicesInitializer>();
        Testing::DisposeService<UserConsentController>();
    }

    // One launch of the program: a runtime on the data folder and the services the flow needs.
    std::unique_ptr<Testing::EngineHarness> Launch() {
        // Services left from an earlier launch are disposed of first, so that the
        // InitializeService calls below create new ones. The requirement flags are static and
        // would survive from the last run, so they are reset by hand, as a new process would find
        // them. The harness must exist before the services that run on it.
        EndRun();
        auto run = std::make_unique<Testing::EngineHarness>(Testing::EngineHarness::Options{.dataDir = data.Path()});
        OvKit::ConsentRequirements::IsGdpr.reset();
        OvKit::ConsentRequirements::IsCcpa.reset();
        OvKit::UserCentricsControllerTestAccess::Reset();
        OvKit::AdNetworks::ServicesInitializer::InitializeService();
        UserConsentController::InitializeService();
        return run;
    }
    static DesktopConsentPlatform& Platform() {
        // The cast holds only while the controller runs the desktop platform, which nothing in
        // this fixture replaces. The controller must exist, so call this after Launch.
        return static_cast<DesktopConsentPlatform&>(UserCentricsController::instance()->Platform());
    }
    std::size_t GdprRequests() const { return server.RequestsTo("GET", Tools::ConsentRoutes::GDPR_PATH).size(); }

    Tools::PlatformServer server;
    Testing::TempDir data;
};

TEST_F(ConsentFlowTest, TheFirstLaunchAsksOnceAndTheAnswerHoldsOnTheNextLaunch) {
    {
        auto run = Launch();
        ASSERT_TRUE(run->StepUntilReal([&] { return Platform().Banner() != nullptr; }, 20.0));
        // Once the server says that GDPR applies, the California question is not needed, so that
        // route gets no request.
        EXPECT_EQ(GdprRequests(), 1u);
        EXPECT_EQ(server.RequestsTo("GET", Tools::ConsentRoutes::CALIFORNIA_PATH).size(), 0u);
        EXPECT_TRUE(Engine::PlayerPrefs::HasKey("ucfirst"));
        EXPECT_FALSE(UserConsentController::IsConsentSet());
        // Showing the banner settles nothing: the start-up chain stays at its consent step until
        // the player answers.
        EXPECT_FALSE(OvKit::AdNetworks::ServicesInitializer::instance()->IsConsentStepDone());

        Platform().Banner()->AcceptAllButton()->Press();
        ASSERT_TRUE(run->StepUntilReal([] { return UserConsentController::IsConsentSet(); }, 20.0));
        EXPECT_TRUE(UserConsentController::IsConsentAds());
        EXPECT_TRUE(UserConsentController::IsConsentKindral());
        EXPECT_TRUE(UserConsentController::IsConsentLiveramp()) << "LiveRamp's vendor was accepted";
        EXPECT_EQ(UserConsentController::instance()->GetConsentDataParamsDict(),
                  (OvKit::UrlBuilder::QueryData{{"c_adv", "true"}}));
        const auto segment = Platform::ConsentManagement::TcString::Decode(UserCentricsController::TCFString());
        // Stops the test if the string does not decode, since the next line reads through the
        // optional.
        ASSERT_TRUE(segment.has_value());
        EXPECT_TRUE(segment->vendorConsents.count(97));
        // The chain may take note of the answer only on a later frame, so its step is checked
        // after two more.
        run->StepFrames(2);
        EXPECT_TRUE(OvKit::AdNetworks::ServicesInitializer::instance()->IsConsentStepDone());
        EXPECT_TRUE(std::filesystem::exists(Platform().StoreFile()));
    }
    {
        // The server's list spans both launches; once it is cleared, the count of 1 below belongs
        // to the second launch alone.
        server.ClearRequests();
        auto run = Launch();
        // No button is pressed in this run, so the consent has to come from what the first run
        // stored.
        ASSERT_TRUE(run->StepUntilReal([] { return UserConsentController::IsConsentSet(); }, 20.0));
        EXPECT_EQ(Platform().Banner(), nullptr) << "not asked again";
        EXPECT_TRUE(UserConsentController::IsConsentAds());
        EXPECT_EQ(GdprRequests(), 1u) << "the requirements are asked on every launch";
    }
}

}  // namespace
