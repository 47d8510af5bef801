#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "kit/KindralApi/KindralApiDependencies.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"
#include "rewards/CoinBooster/KR_CoinBooster.h"
#include "rewards/CoinBooster/PopUp/KR_BoosterPopUp.h"
#include "rewards/Logo/KR_LogoButton.h"
#include "tests/game/support/GameHarness.h"
#include "tests/rewards/support/RewardedDouble.h"
#include "tools/platform_server/PlatformServer.h"
#include "tools/platform_server/RewardsPlatformRoutes.h"

namespace Testing {

// The real gameplay scene with its add-on, the rewards platform on loopback answering the
// coin-booster experiment as scripted, a user id, and a rewarded video loaded.
class KindMetaGame {
public:
    struct Options {
        GameHarness::Options game;
        // The experiment's answer: a body, or empty for the local server's own ("30,300").
        std::string boosterAnswer;
    };

    explicit KindMetaGame(Options options = {}) : server_(std::make_unique<Tools::PlatformServer>()) {
        EXPECT_TRUE(server_->Start());
        Tools::RewardsPlatformRoutes::Install(*server_);
        if (!options.boosterAnswer.empty())
            server_->ScriptBody("GET", "/android/coins-booster-configuration", options.boosterAnswer);
        auto before = options.game.beforeLoad;
        const std::string base = server_->BaseUrl();
        options.game.beforeLoad = [before, base] {
            OvKit::OvNetworkingSettings::i().apiBaseUrlDefault = base;
            KindralApi::KindralApiDependencies deps;
            deps.userId = [] { return std::string("app-user-9"); };
            KindralApi::KindralApiDependencies::Set(deps);
            if (before) before();
        };
        game_ = std::make_unique<GameHarness>(options.game);
    }
    ~KindMetaGame() {
        game_.reset();
        KindralApi::KindralApiDependencies::Set({});
    }

    GameHarness& Game() { return *game_; }
    Tools::PlatformServer& Server() { return *server_; }
    RewardedDouble& Video() { return video_; }
    Kindral::KR_CoinBooster& Booster() { return *Kindral::KR_CoinBooster::Instance(); }
    Kindral::KRLogo::KR_LogoButton& Logo() { return *Kindral::KRLogo::KR_LogoButton::Instance(); }
    Kindral::KR_BoosterPopUp& PopUp() { return *Engine::FindObjectOfType<Kindral::KR_BoosterPopUp>(true); }

    // Steps until the booster's experiment has answered.
    bool WaitForBooster() {
        return game_->Engine().StepUntilReal(
            [] {
                const auto* booster = Kindral::KR_CoinBooster::Instance();
                return booster && booster->IsSetupDone();
            },
            20.0, "the coin booster's experiment answers");
    }

private:
    // The server outlives the game's transfers.
    std::unique_ptr<Tools::PlatformServer> server_;
    RewardedDouble video_;
    std::unique_ptr<GameHarness> game_;
};

}  // namespace Testing
