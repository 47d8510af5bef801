#include <gtest/gtest.h>

#include "engine/store/DesktopPackageManager.h"
#include "engine/store/DesktopReviewClient.h"
#include "tests/support/EngineHarness.h"

namespace {

TEST(DesktopReviewClient, AnswersAFrameLaterAndScriptsErrors) {
    Testing::EngineHarness engine;
    Engine::DesktopReviewClient client;
    auto request = client.RequestReviewFlow();
    EXPECT_FALSE(request->IsDone());
    engine.Step();
    ASSERT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), Engine::ReviewErrorCode::NoError);
    // The launch takes the ticket of the finished request. The default-made ticket used further
    // down is answered with InvalidRequest.
    auto launch = client.LaunchReviewFlow(request->Ticket());
    engine.Step();
    EXPECT_TRUE(launch->IsSuccessful());

    auto stale = client.LaunchReviewFlow(Engine::ReviewTicket{});
    engine.Step();
    EXPECT_EQ(stale->Error(), Engine::ReviewErrorCode::InvalidRequest);
    client.requestError = Engine::ReviewErrorCode::PlayStoreNotFound;
    auto failing = client.RequestReviewFlow();
    engine.Step();
    EXPECT_EQ(Engine::ReviewErrorCodeName(failing->Error()), "PlayStoreNotFound");
}

TEST(DesktopPackageManager, NothingIsInstalledUnlessATestSaysSo) {
    Engine::DesktopPackageManager packages;
    EXPECT_FALSE(packages.GetLaunchIntentForPackage("com.x").intent);
    packages.installed.insert("com.x");
    auto query = packages.GetLaunchIntentForPackage("com.x");
    ASSERT_TRUE(query.intent);
    EXPECT_TRUE(packages.StartActivity(*query.intent));
    EXPECT_EQ(packages.Started(), (std::vector<std::string>{"com.x"}));
    // The package is still in the installed set, so ok reports the failed query itself, not a
    // missing package.
    packages.failQueries = true;
    EXPECT_FALSE(packages.GetLaunchIntentForPackage("com.x").ok);
}

}  // namespace
