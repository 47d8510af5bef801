#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/GameAssets/GameAssets.h"
#include "game/HandAnimation/HandPointer.h"
#include "game/Scripts/Brick.h"
#include "game/Scripts/RowObject.h"
#include "game/Scripts/Row.h"
#include "game/Scripts/RowsManager.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/ShootHandler.h"
#include "game/TutorialController/TutorialController.h"
#include "kit/AdNetworksManager/EarlyInters.h"
#include "kit/Localizator/LocalizationController.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "sdk/RemoteConfig/CachedRemoteEntry.h"
#include "tests/game/GameOver/ScreenshotSupport.h"
#include "tests/game/support/GameHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Ricolith;
using Testing::GameHarness;
using Type = Scripts::RowObject::ObjectType;

GameHarness::Options WithRemoteMap(std::string map, std::filesystem::path dataDir = {}) {
    GameHarness::Options options;
    options.playTutorial = true;
    options.dataDir = std::move(dataDir);
    options.beforeLoad = [map] {
        // A fresh installation, whatever an earlier test of this process completed: the flag's
        // value is cached for the process.
        OvKit::PlayerPrefsManagerCached::SetBool(TutorialController::CompletedPrefsKey, false);
        if (!map.empty())
            MorvaneSDK::RemoteConfig::CachedRemoteEntry::Write(
                MorvaneSDK::RemoteConfig::CachedRemoteEntry::PrefsKey(TutorialController::MapRemoteKey), map);
    };
    return options;
}

TutorialController& Tutorial() { return *TutorialController::instance; }
std::string Hint() { return Tutorial()._textTutorial->GetText(); }
std::string Message(int n) {
    return OvLocalization::LocalizationController::GetLocalizedString("txt_tutorial_message_0" + std::to_string(n));
}
// One volley, then until every ball is back and the rows have settled.
void PlayTurn(GameHarness& game, float degrees = 0.0f) {
    game.StepFrames(5);
    game.PressAndRelease(game.AimPoint(degrees));
    game.StepUntil(60, [&] { return game.Shooter().IsShootingSequentially; }, "the volley starts");
    game.WaitUntilTurnOver(60 * 60);
    game.StepUntil(240, [] { return !Scripts::RowsManager::instance->IsScrolling(); }, "the rows settle");
    game.StepFrames(5);
}

TEST(TutorialController, MapRowsBecomeRowObjectRecords) {
    GameHarness game(WithRemoteMap("0,0,0,0,0,0,c : 1,2,3,4,5,6,7 : 2 : 3 : 4 : 5"));
    game.WaitUntilPlayable();
    const auto coinOnly = Tutorial().GetMap(0);
    ASSERT_EQ(coinOnly.size(), 7u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(coinOnly[i].hp, 0);
    EXPECT_EQ(coinOnly[6].type, static_cast<int>(Type::COIN));
    EXPECT_EQ(coinOnly[6].hp, 1);
    EXPECT_LT(coinOnly[0].posx, coinOnly[6].posx);
    EXPECT_TRUE(Tutorial().GetMap(6).empty());
}

// A remote map that does not parse plays the built-in one, with one log line, and the row step
// goes on. One case a process: each runs the whole scene.
class BadRemoteMap : public ::testing::TestWithParam<const char*> {};

TEST_P(BadRemoteMap, FallsBackToTheBuiltInMap) {
    const std::string map = GetParam();
    Testing::LogCapture log;
    GameHarness game(WithRemoteMap(map));
    game.WaitUntilPlayable();
    game.StepFrames(5);
    EXPECT_EQ(Tutorial().MapText(), TutorialController::DefaultMap);
    EXPECT_EQ(log.Count("the remote tutorial map does not parse"), 1) << log.All();
    // Map rows 0 and 1 of the built-in map are on the board.
    EXPECT_EQ(Scripts::RowsManager::instance->Rows().size(), 2u);
    EXPECT_EQ(TutorialController::Step(), 1);
}

// More rows than a map may have.
const std::string kLongMap = [] {
    std::string map = "1";
    for (int i = 1; i < TutorialController::MaxMapRows + 1; ++i) map += " : 1";
    return map;
}();

INSTANTIATE_TEST_SUITE_P(Maps, BadRemoteMap,
                         ::testing::Values(" ", "1,2,3", "a,b,c : 1 : 1 : 1 : 1 : 1", "1 : 2 : 3 : 4 : 5",
                                           "1,2,3,4,5,6,7,8 : 1 : 1 : 1 : 1 : 1", "c,+,x : 1 : 1 : 1 : 1 : 1",
                                           "1,,2 : 1 : 1 : 1 : 1 : 1",
                                           // A brick beyond any life a game reaches.
                                           "2147483647 : 1 : 1 : 1 : 1 : 1", kLongMap.c_str()));

TEST(TutorialController, StepsOverTheScriptedTurnsAndProgressPersists) {
    Testing::TempDir dir;
    {
        GameHarness game(WithRemoteMap("", dir.Path()));
        game.WaitUntilPlayable();
        game.StepFrames(3);
        // First turn of a fresh installation: map rows 0 and 1, three balls, hint 1 and the
        // hand's introduction at (0, -2).
        EXPECT_EQ(TutorialController::Step(), 1);
        EXPECT_EQ(game.Shooter().ammos(), 3);
        EXPECT_EQ(game.Score().score(), 2);
        EXPECT_EQ(Scripts::RowsManager::instance->Rows().size(), 2u);
        EXPECT_TRUE(Tutorial().IsMessageShowing());
        EXPECT_TRUE(game.Assets().isTutorialActive->Value());
        EXPECT_EQ(Hint(), Message(1));
        HandPointer& hand = *Tutorial().Hand();
        EXPECT_TRUE(hand.IsShown());
        EXPECT_EQ(hand.LastAnimation(), 1);
        EXPECT_NEAR(hand.transform().Position().y, -2.0f, 1e-4f);

        // Firing during hint 1 hides hand and message; the next turn brings the coin row.
        game.StepFrames(2);
        game.PressAndRelease(game.AimPoint(-10.0f));
        game.StepFrames(3);
        EXPECT_FALSE(Tutorial().IsMessageShowing());
        EXPECT_FALSE(hand.IsShown());
        game.WaitUntilTurnOver(60 * 60);
        game.StepUntil(240, [] { return !Scripts::RowsManager::instance->IsScrolling(); }, "the rows settle");
        game.StepFrames(5);
        EXPECT_EQ(TutorialController::Step(), 2);
        EXPECT_EQ(Hint(), Message(2));
        EXPECT_EQ(hand.LastAnimation(), 2);
        EXPECT_TRUE(hand.AlreadyPlayedFirstAnimation());

        PlayTurn(game, 10.0f);
        EXPECT_EQ(TutorialController::Step(), 3);
        EXPECT_EQ(Hint(), Message(3));
        PlayTurn(game, -10.0f);
        EXPECT_EQ(TutorialController::Step(), 4);
        EXPECT_FALSE(TutorialController::IsCompleted());
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("tutorial_2_step", -1), 4);
    }
    // What a restart would read: the store as the last run left it on disk.
    Engine::PreferenceStore store(dir.Path() / "prefs.sqlite");
    EXPECT_EQ(store.GetInt("tutorial_2_step", -1), 4);
    EXPECT_EQ(store.GetInt("__isTutorial2Completed", 0), 0);
}

TEST(TutorialController, TheDangerStepEndsWhenItsBricksAreGone) {
    GameHarness game(WithRemoteMap(""));
    game.WaitUntilPlayable();
    // Straight to the last map row: stored step 4, and bricks low on the board.
    TutorialController::Step(4);
    for (int turn = 0; turn < 12 && !Tutorial().IsDangerStepRunning(); ++turn) PlayTurn(game, 40.0f);
    ASSERT_TRUE(Tutorial().IsDangerStepRunning());
    EXPECT_EQ(Hint(), Message(4));
    EXPECT_TRUE(OvKit::AdNetworks::EarlyInters::instance()->TimerPaused);
    const int step = TutorialController::Step();
    EXPECT_GE(step, 5);
    Testing::Shoot(game, "tutorial_danger_step.png");

    // Whatever removes the danger bricks (here: the board is cleared) ends the tutorial.
    Scripts::RowsManager::instance->DestroyAllRows();
    game.StepFrames(3);
    EXPECT_TRUE(TutorialController::IsCompleted());
    EXPECT_GT(TutorialController::Step(), step);
    EXPECT_FALSE(Tutorial().IsMessageShowing());
    EXPECT_FALSE(OvKit::AdNetworks::EarlyInters::instance()->TimerPaused);

    // Completed: normal rows, no hint, the step no longer changes.
    const int finalStep = TutorialController::Step();
    PlayTurn(game);
    EXPECT_EQ(TutorialController::Step(), finalStep);
    EXPECT_FALSE(Tutorial().IsMessageShowing());
}

TEST(TutorialController, ScreenshotOfTheFirstHint) {
    GameHarness game(WithRemoteMap(""));
    game.WaitUntilPlayable();
    game.StepSeconds(0.8);
    Testing::Shoot(game, "tutorial_hint_1.png");
}

}  // namespace
