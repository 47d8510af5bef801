/*
 * Takes a running game to its game over screen and checks what the player finds there: the score
 * and best panels, one interstitial request for the loss, coins for a watched video, the shop and
 * the restart. The fixture seeds the prefs, waits until the game can be played, and tests then end
 * it through the manager. No test leaves a loaded rewarded video unused before a loss, so the loss
 * leads to this screen and not to the offer of another chance.
 */
#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scripts/Events/ShopItemVariable.h"
#include "game/Scripts/GUIScripts/GameOver/GameOverGUI.h"
#include "game/Scripts/GUIScripts/InGame/InGameGUI.h"
#include "game/Scripts/GUIScripts/Settings/SettingsGUI.h"
#include "game/Scripts/GUIScripts/Shop/ShopGUI.h"
#include "game/Scripts/GUIScripts/Shop/ShopItemView.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/TutorialController/TutorialController.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "tests/game/GameOver/ScreenshotSupport.h"
#include "tests/game/support/GameHarness.h"
#include "tests/kit/support/ScriptedAds.h"

namespace {

using namespace Ricolith;
using Testing::GameHarness;

class GameOverFixture : public ::testing::Test {
protected:
    // Options() is static because it runs in the initializer, before the harness exists. After the
    // wait a test body can fire its first shot at once.
    GameOverFixture() : game(Options()) { game.WaitUntilPlayable(); }
    static GameHarness::Options Options() {
        GameHarness::Options options;
        options.beforeLoad = [] {
            OvKit::PlayerPrefsManagerCached::SetBool(TutorialController::CompletedPrefsKey, true);
            Engine::PlayerPrefs::SetInt("ricolith_HIGHSCORE", 40);
        };
        return options;
    }
    UIManager& Ui() { return *Engine::FindObjectOfType<UIManager>(); }
    GameOverGUI& Screen() { return *Engine::FindObjectOfType<GameOverGUI>(); }
    // Plays whole turns with the same aim. Each shot is awaited to its end, and 30 more frames
    // pass before the next one.
    void PlayTurns(int turns) {
        for (int turn = 0; turn < turns; ++turn) {
            game.PressAndRelease(game.AimPoint(15.0f));
            game.WaitUntilTurnOver();
            game.StepFrames(30);
        }
    }
    void LoseTheGame() {
        game.Manager().GameOver();
        game.StepFrames(2);
    }

    GameHarness game;
};

TEST_F(GameOverFixture, ShowsScoreBestAndAsksForTheInterstitialEachTime) {
    PlayTurns(2);
    // Both values are read before the loss: the label must show this score, and the requests are
    // compared as a difference, so earlier ones do not matter.
    const int score = game.Score().score();
    const std::size_t interstitials = game.Ads().InterstitialRequestCount();
    LoseTheGame();
    ASSERT_TRUE(Ui().IsEntityActive<GameOverGUI>());
    EXPECT_FALSE(Ui().IsEntityActive<InGameGUI>());
    EXPECT_EQ(Screen()._scoreLabel->GetText(), std::to_string(score));
    EXPECT_EQ(Screen()._highScoreLabel->GetText(), "40");
    EXPECT_TRUE(Screen()._bestScorePanel->ActiveSelf());
    EXPECT_FALSE(Screen()._highScorePanel->ActiveSelf());
    EXPECT_EQ(game.Ads().InterstitialRequestCount(), interstitials + 1);
    EXPECT_EQ(game.Ads().LastInterstitialRequest()->placement, "standardInter");
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("save"));

    // Settings and shop open over it; closing them does not run its enable hook again.
    Screen()._settingsButton->Press();
    EXPECT_TRUE(Ui().IsEntityActive<SettingsGUI>());
    Ui().Hide<SettingsGUI>();
    Screen()._shopButton->Press();
    EXPECT_TRUE(Ui().IsEntityActive<ShopGUI>());
    Ui().Hide<ShopGUI>();
    EXPECT_TRUE(Ui().IsEntityActive<GameOverGUI>());
    EXPECT_EQ(game.Ads().InterstitialRequestCount(), interstitials + 1);

    Screen()._restartGameButton->Press();
    game.StepFrames(3);
    EXPECT_FALSE(Ui().IsEntityActive<GameOverGUI>());
    EXPECT_TRUE(Ui().IsEntityActive<InGameGUI>());
    EXPECT_TRUE(game.Manager().IsGameRunning());
    EXPECT_EQ(game.Score().score(), 1);
}

TEST_F(GameOverFixture, ANewBestShowsTheHighScorePanel) {
    // The score is set, not played for. 41 is one above the stored 40, so the high score panel
    // replaces the best score panel.
    game.Score().score(41);
    LoseTheGame();
    EXPECT_EQ(Screen()._highScoreLabel->GetText(), "41");
    EXPECT_TRUE(Screen()._highScorePanel->ActiveSelf());
    EXPECT_FALSE(Screen()._bestScorePanel->ActiveSelf());
}

TEST_F(GameOverFixture, TwentyCoinsForAWatchedVideoAndTheButtonStaysOff) {
    Testing::ScriptedAds ads;
    // The ads are started but hold no video yet. A video loaded before the loss would bring up the
    // offer of another chance first.
    ASSERT_TRUE(ads.Start(game.Engine()));
    LoseTheGame();
    const int coins = game.Score().specialPoints();
    // No video loaded: the button does nothing.
    Screen()._rewardedCoinsButton->Press();
    EXPECT_EQ(ads.RewardedShows(), 0);
    ads.LoadRewarded();
    game.StepSeconds(1.0);
    Screen()._rewardedCoinsButton->Press();
    ASSERT_EQ(ads.RewardedShows(), 1);
    EXPECT_EQ(ads.Sdk().RewardedShows()[0].placement, "gameOverGetCoins");
    // Closing early pays nothing and leaves the button usable, so the same screen can show a
    // second video.
    ads.CloseEarly();
    EXPECT_EQ(game.Score().specialPoints(), coins);
    EXPECT_TRUE(Screen()._rewardedCoinsButton->Interactable());
    ads.LoadRewarded();
    game.StepSeconds(1.0);
    Screen()._rewardedCoinsButton->Press();
    ASSERT_EQ(ads.RewardedShows(), 2);
    ads.EarnAndClose();
    EXPECT_EQ(game.Score().specialPoints(), coins + GameOverGUI::REWARD);
    EXPECT_FALSE(Screen()._rewardedCoinsButton->Interactable());

    Screen()._restartGameButton->Press();
    game.StepFrames(3);
    // The second video is used up and no third is loaded, so this loss skips the other offer too.
    // The spent button stays off across the restart.
    LoseTheGame();
    EXPECT_FALSE(Screen()._rewardedCoinsButton->Interactable());
}

TEST_F(GameOverFixture, ShopBoughtFromGameOverUpdatesTheCoins) {
    // 250 coins less the item at index 1 leave 50, so that item costs 200.
    game.Score().specialPoints(250);
    LoseTheGame();
    Screen()._shopButton->Press();
    game.StepFrames(2);
    auto* shop = Engine::FindObjectOfType<ShopGUI>();
    ASSERT_NE(shop, nullptr);
    ASSERT_GE(shop->ShopItemPool().size(), 2u);
    shop->ShopItemPool()[1]->OnBuyOrSelectButtonClicked();
    EXPECT_EQ(game.Score().specialPoints(), 50);
    EXPECT_EQ(game.Assets().shopItemToUse->Value(), shop->ShopItemPool()[1]->Skin());
    // The second price tier is more than what is left.
    shop->ShopItemPool()[2]->OnBuyOrSelectButtonClicked();
    EXPECT_TRUE(shop->panelNotEnoughCoins->ActiveSelf());
    shop->_closeNotEnoughCoinsPanelButton->Press();
    EXPECT_FALSE(shop->panelNotEnoughCoins->ActiveSelf());
}

TEST_F(GameOverFixture, ScreenshotsOfGameOverAndShop) {
    PlayTurns(2);
    // Set after the turns, so that play does not change the amount in the picture. The purchase
    // below costs 200, as in the test above, and leaves 250.
    game.Score().specialPoints(450);
    LoseTheGame();
    game.StepSeconds(0.6);
    Testing::Shoot(game, "game_over.png");
    Screen()._shopButton->Press();
    auto* shop = Engine::FindObjectOfType<ShopGUI>();
    shop->ShopItemPool()[1]->OnBuyOrSelectButtonClicked();
    game.StepSeconds(0.6);
    Testing::Shoot(game, "shop.png");
}

}  // namespace
