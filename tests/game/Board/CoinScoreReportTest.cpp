#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/net/Network.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/ScoreHandler.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/KindralApi/KindralApiDependencies.h"
#include "kit/OvUtils/Cryptography/CryptographyHelper.h"
#include "kit/OvUtils/Cryptography/CryptographyHelperSettings.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"
#include "kit/ScoreStatsSender/NetworkStatsSender.h"
#include "tests/game/Board/BoardTestSupport.h"
#include "tests/kit/ScoreStatsSender/NetworkStatsSenderTestAccess.h"
#include "tools/platform_server/RewardsPlatformRoutes.h"
#include "tools/platform_server/ScoreSignatureCheck.h"

using namespace BoardTesting;
using Testing::GameHarness;

namespace {

// The game and its score sender against the platform's local server, with remote configuration
// updated and the player's identifiers present.
class CoinScoreReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Network::SetReachabilityOverride(true);
        ASSERT_TRUE(server.Start());
        Tools::RewardsPlatformRoutes::Options options;
        options.credentials = std::make_pair("svc-user", "svc-pass");
        options.scoreSignatures = signatures;
        Tools::RewardsPlatformRoutes::Install(server, options);
        // The harness puts every setting back as the assets have it: the test's own come after it.
        game = std::make_unique<GameHarness>();
        OvKit::CryptographyHelperSettings::i().KEY = "TestKey12345";
        auto& net = OvKit::OvNetworkingSettings::i();
        net.apiBaseUrlDefault = server.BaseUrl();
        net.authNameE = OvKit::CryptographyHelper::UselessEncode("svc-user").Value();
        net.authPassE = OvKit::CryptographyHelper::UselessEncode("svc-pass").Value();
        KindralApi::KindralApiDependencies deps;
        deps.userId = [] { return std::string("app-user-9"); };
        deps.appSetId = [] { return std::string("set-id-3"); };
        deps.gaid = [] { return std::string("ad-id-1"); };
        KindralApi::KindralApiDependencies::Set(deps);
        OvKit::FirebaseRemoteConfigController::IsUpdated = true;
        // The bootstrap runs once per process: an earlier test's sender may be the one in place.
        // This test's own sender starts on this engine; it stays for the tests after it, as the
        // bootstrap's would.
        game->Step();  // a service's Start, scheduled at its creation, runs before it may go
        OvKit::NetworkStatsSenderTestAccess::Destroy();
        OvKit::NetworkStatsSender::InitializeService();
    }
    void TearDown() override {
        game.reset();
        OvKit::FirebaseRemoteConfigController::IsUpdated = false;
        KindralApi::KindralApiDependencies::Set({});
        Engine::Network::SetReachabilityOverride(std::nullopt);
    }

    // Frames with real time between them, for the transfers and the key's worker.
    bool StepUntilReal(const std::function<bool()>& done, double seconds = 30.0) {
        return game->Engine().StepUntilReal(done, seconds);
    }
    std::vector<Tools::ServerRequest> Reports() const { return server.RequestsTo("GET", "/webhooks/game-score"); }

    Tools::PlatformServer server;
    std::shared_ptr<Tools::ScoreSignatureCheck> signatures = std::make_shared<Tools::ScoreSignatureCheck>();
    std::unique_ptr<GameHarness> game;
};

TEST_F(CoinScoreReportTest, EveryCoinCollectedReachesThePlatformAsASignedReportThatVerifies) {
    game->WaitUntilPlayable();
    OvKit::NetworkStatsSender* sender = OvKit::NetworkStatsSender::instance();
    ASSERT_NE(sender, nullptr);
    ASSERT_TRUE(StepUntilReal([&] { return sender->Encryption() && sender->Encryption()->IsKeySended(); }))
        << "the run's key is handed over";
    ASSERT_EQ(signatures->RegisteredCount(), 1u);

    game->Score().specialPoints(40);
    // Three coins in the launcher's column: one ball straight up takes them all.
    PutBoard(*game, SaveData{9, 1, 40, 0.0f,
                             {RowSaveable{{BrickAt(0, 9), PickupAt(3, Type::COIN)}, LineY(4)},
                              RowSaveable{{PickupAt(3, Type::COIN)}, LineY(3)},
                              RowSaveable{{PickupAt(3, Type::COIN)}, LineY(2)}}});
    game->PressAndRelease(game->AimPoint(0.0f));
    ASSERT_TRUE(game->StepUntil(30, [&] { return game->Balls().HasActiveBalls(); }, "the volley starts"));
    ASSERT_TRUE(game->WaitUntilTurnOver());
    ASSERT_EQ(game->Score().specialPoints(), 43);

    ASSERT_TRUE(StepUntilReal([&] { return signatures->VerifiedCount() + signatures->RefusedCount() >= 3; }));
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 3u);
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].Param("score"), std::to_string(41 + i)) << "one report per coin, with the new total";
        EXPECT_EQ(reports[i].Param("isNewRecord"), "true");
        EXPECT_EQ(reports[i].Param("game_id"), Engine::Application::Identifier());
        EXPECT_EQ(reports[i].Param("user_id"), "app-user-9");
    }
    EXPECT_EQ(signatures->VerifiedCount(), 3u);
    EXPECT_EQ(signatures->RefusedCount(), 0u);
}

}  // namespace
