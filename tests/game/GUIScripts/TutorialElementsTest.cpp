/*
 * Checks when the in-game hint is hidden and how the stored "TUTORIALSHOWN" value follows it. Two
 * tests run a full game with a different value stored beforehand; the last one uses a bare engine
 * scene with no game running.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/Scripts/GUIScripts/InGame/TutorialElements.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/HelperAPI/PlayerPrefsManager.h"
#include "tests/game/support/GameHarness.h"
#include "tests/support/EngineHarness.h"

namespace {

using namespace Ricolith;

// A new game hides the older hint and records it as shown; once recorded, later games leave the
// container as it is. One game per test: a process holds one gameplay scene.
void PlayFirstGame(int storedBefore, bool containerActiveAfter) {
    Testing::GameHarness::Options options;
    // Stored before the scene loads, because the game that starts by itself already reads it.
    options.beforeLoad = [storedBefore] { Scripts::PlayerPrefsManager::SetInt("TUTORIALSHOWN", storedBefore); };
    Testing::GameHarness game(options);
    game.WaitUntilPlayable();
    TutorialElements* hint = TutorialElements::Instance;
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(hint->_container, nullptr);
    EXPECT_TRUE(GameManager::instance->IsGameRunning());
    EXPECT_TRUE(hint->IsTutorialComplete());
    // The default of -1 tells a missing entry apart from a stored 0.
    EXPECT_EQ(Scripts::PlayerPrefsManager::GetInt("TUTORIALSHOWN", -1), 1);
    EXPECT_EQ(hint->_container->ActiveSelf(), containerActiveAfter) << "stored " << storedBefore;
}

TEST(TutorialElements, TheFirstGameHidesTheHintAndMarksItShown) { PlayFirstGame(0, false); }

TEST(TutorialElements, AHintAlreadyShownIsLeftAsItIs) { PlayFirstGame(1, true); }

TEST(TutorialElements, DoesNothingWhileNoGameIsRunning) {
    Testing::EngineHarness h;
    Engine::GameObject& container = h.Scene().CreateObject("Container");
    auto& hint = h.Scene().CreateObject("TutorialElements").AddComponent<TutorialElements>();
    // No scene file wires the container here, so the test links it by hand.
    hint._container = &container;
    EXPECT_EQ(TutorialElements::Instance, &hint);
    EXPECT_FALSE(hint.IsTutorialComplete());
    hint.ShowTutorial();
    EXPECT_TRUE(container.ActiveSelf());
    EXPECT_FALSE(hint.IsTutorialComplete());
    // Passing a value is the writing overload: false is stored as 0, even though no game is
    // running.
    hint.IsTutorialComplete(false);
    EXPECT_EQ(Scripts::PlayerPrefsManager::GetInt("TUTORIALSHOWN", -1), 0);
}

}  // namespace
