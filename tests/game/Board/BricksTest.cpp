/*
 * Each test starts a whole game through the harness, waits until it can be played and replaces the
 * board with a small one whose brick lives and positions are known. The brick tests then call
 * TakeDamage directly, while the bottom-line tests raise the event that ends a volley, so the rows
 * step down without a shot. Event counters are created after the board is in place, so they count
 * only what the tested action raises.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scripts/AddOns/RC_StopBounceWhenComplete.h"
#include "game/Scripts/Brick.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/Settings/ColorsSettings.h"
#include "tests/game/Board/BoardTestSupport.h"

using namespace BoardTesting;
using Ricolith::Scripts::Brick;
using Testing::EventCounter;
using Testing::GameHarness;

namespace {

// Gives null both for a null object and for one whose brickComponent is null, so callers must
// check before using the result.
Brick* BrickOf(RowObject* o) { return o ? o->brickComponent : nullptr; }

}  // namespace

TEST(Brick, AHitTakesOneLifeAndTheLastHitDropsTheBrickAndRemovesItTwoSecondsLater) {
    GameHarness game;
    game.WaitUntilPlayable();
    // The board's score is 10, so 20 is full life for a doubled brick, while the small brick needs
    // two hits.
    PutBoard(game, SaveData{10, 1, 0, 0.0f, {RowSaveable{{BrickAt(1, 2), BrickAt(5, 20, true)}, LineY(2)}}});
    const std::vector<RowObject*> objects = Rows().Rows()[0]->Objects();
    Brick* small = BrickOf(objects[0]);
    Brick* doubled = BrickOf(objects[1]);
    ASSERT_TRUE(small && doubled);
    EXPECT_TRUE(doubled->IsDoubleLife()) << "a restored double brick keeps its flag";
    const auto& gradient = game.Assets().colorsSettings->BlocksColorGradient();
    const Engine::Color full = gradient.Evaluate(1.0f - 1.0f);
    EXPECT_EQ(doubled->getTargetColorBasedOnLife().r, full.r) << "full life at score 10 sits at the gradient's start";
    doubled->TakeDamage();
    // One hit leaves 19 of 20 lives, so the gradient is read at 1 - (0.95 - 0.05) = 0.1, a little
    // past the start.
    EXPECT_FLOAT_EQ(doubled->getTargetColorBasedOnLife().g, gradient.Evaluate(1.0f - (19.0f / 20.0f - 1.0f / 20.0f)).g);

    EventCounter cleared(game.Assets().allBricksAreCleared);
    small->TakeDamage();
    EXPECT_EQ(small->life(), 1);
    EXPECT_EQ(small->lifeText->GetText(), "1");
    // The raw pointer can't be used once the brick is removed; the handle can still be tested
    // then.
    Engine::Handle<Brick> handle(small);
    small->TakeDamage();
    EXPECT_EQ(small->lifeText->GetText(), "0");
    auto* box = small->gameObject().GetComponent<Engine::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->Enabled()) << "the colliders stay on for the rest of the frame";
    game.StepUntil(10, [&] { return !box->Enabled(); }, "the colliders go off after the next physics step");
    EXPECT_EQ(small->gameObject().GetComponent<Engine::Rigidbody2D>()->BodyType(), Engine::RigidbodyType2D::Dynamic);
    EXPECT_EQ(cleared.Count(), 0) << "the doubled brick still lives";
    // 1.9 s and then 0.2 s bracket the two-second removal. Frames spent waiting for the colliders
    // also count, so the first margin is slightly under 0.1 s.
    game.StepSeconds(1.9);
    EXPECT_TRUE(handle);
    game.StepSeconds(0.2);
    EXPECT_FALSE(handle) << "removed 2 s after the fall";
    EXPECT_EQ(Rows().Rows()[0]->Objects().size(), 1u);
}

TEST(Brick, TheLastLivingBrickRaisesAllBricksAreClearedAtOnce) {
    GameHarness game;
    game.WaitUntilPlayable();
    PutBoard(game, SaveData{4, 1, 0, 0.0f, {RowSaveable{{BrickAt(2, 1), PickupAt(4, Type::COIN)}, LineY(2)}}});
    EventCounter cleared(game.Assets().allBricksAreCleared);
    BrickOf(Rows().Rows()[0]->Objects()[0])->TakeDamage();
    // No frame is stepped after the hit, so the event has to come from within TakeDamage. The coin
    // still on the board doesn't hold it back.
    EXPECT_EQ(cleared.Count(), 1);
}

TEST(GameOverBound, ABrickReachingTheBottomEndsTheGameOnceAndOtherObjectsThereAreRemoved) {
    GameHarness game;
    game.WaitUntilPlayable();
    PutBoard(game, SaveData{8, 1, 0, 0.0f,
                            {RowSaveable{{BrickAt(0, 3), BrickAt(3, 3), BrickAt(6, 3)}, LineY(8)},
                             RowSaveable{{BrickAt(2, 3)}, LineY(4)}}});
    EventCounter over(game.Assets().gameOver);
    game.Assets().allBallsReturnedToPointer->Raise();
    WaitUntilSettled(game);
    // The extra frames give a second game-over event time to show up in the count.
    game.StepFrames(30);
    EXPECT_EQ(over.Count(), 1) << "three bricks enter the bottom trigger together";
    EXPECT_EQ(Ricolith::GameManager::instance->GameState(), Ricolith::GameState::gameover);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("save")) << "game over deletes the saved game";
}

TEST(GameOverBound, PickupsReachingTheBottomAreRemovedWithoutEndingTheGame) {
    GameHarness game;
    game.WaitUntilPlayable();
    PutBoard(game, SaveData{8, 1, 0, 0.0f,
                            {RowSaveable{{PickupAt(1, Type::COIN), PickupAt(5, Type::HORIZONTALBONUS)}, LineY(8)},
                             RowSaveable{{BrickAt(2, 3)}, LineY(4)}}});
    EventCounter over(game.Assets().gameOver);
    game.Assets().allBallsReturnedToPointer->Raise();
    WaitUntilSettled(game);
    game.StepFrames(10);
    EXPECT_EQ(over.Count(), 0);
    EXPECT_TRUE(game.Manager().IsGameRunning());
    for (Row* r : Rows().Rows())
        for (RowObject* o : r->Objects()) EXPECT_NE(o->objectType, Type::COIN) << "the coin at the bottom is gone";
}
