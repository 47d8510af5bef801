/*
 * These tests check what pickups do to bricks, coins and ammo. Lasers are either fired directly
 * through their components or, like the coin and plus, reached by a real ball shot straight up
 * through slot 3. The helpers then read the result from the live rows, where index 0 is the first
 * row listed in the board, the lowest one here. New rows are appended behind it, so that index
 * still names the same row after a scroll.
 */
#include <vector>

#include <gtest/gtest.h>

#include "game/GameAssets/GameAssets.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/Brick.h"
#include "game/Scripts/HorizontalBonus.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/ShootHandler.h"
#include "game/Scripts/VerticalBonus.h"
#include "kit/ScoreStatsSender/NetworkStatsSender.h"
#include "tests/game/Board/BoardTestSupport.h"

using namespace BoardTesting;
using Testing::GameHarness;

namespace {

// The exact float comparison relies on bricks being restored at the very x that SlotX gives. -1
// means no living or dead brick was found in that slot, so a missing brick fails a comparison with
// a real life. The row index must exist.
int LifeAt(int rowIndex, int slot) {
    for (RowObject* o : Rows().Rows()[static_cast<std::size_t>(rowIndex)]->Objects())
        if (o->objectType == Type::BRICK && o->transform().Position().x == SlotX(slot)) return o->brickComponent->life();
    return -1;
}

// Searches from row 0 upwards and gives null if no row holds the type; the laser test uses the
// result unchecked, as its board contains both.
RowObject* FirstOf(Type type) {
    for (Row* r : Rows().Rows())
        if (RowObject* o = r->GetBlockOfType(type)) return o;
    return nullptr;
}

// Straight up from the launcher (which stands at slot 3's x) and back.
void ShootStraightUp(GameHarness& game) {
    game.PressAndRelease(game.AimPoint(0.0f));
    // Waiting for a ball in flight first ties the following wait to the end of this volley.
    game.StepUntil(30, [&] { return game.Balls().HasActiveBalls(); }, "the volley starts");
    game.WaitUntilTurnOver();
}

}  // namespace

TEST(Lasers, TheHorizontalLaserHitsItsRowAndTheVerticalLaserItsColumn) {
    GameHarness game;
    game.WaitUntilPlayable();
    PutBoard(game, SaveData{9, 1, 0, 0.0f,
                            {RowSaveable{{BrickAt(1, 5), BrickAt(4, 5)}, LineY(4)},
                             RowSaveable{{BrickAt(1, 5), PickupAt(2, Type::HORIZONTALBONUS), BrickAt(4, 5),
                                          PickupAt(6, Type::VERTICALBONUS)},
                                         LineY(3)},
                             RowSaveable{{BrickAt(4, 5), BrickAt(6, 5)}, LineY(2)}}});
    FirstOf(Type::HORIZONTALBONUS)->horizontalBonusComponent->DamageAllBricksInRow();
    EXPECT_EQ(LifeAt(0, 1), 5);
    EXPECT_EQ(LifeAt(0, 4), 5);
    EXPECT_EQ(LifeAt(1, 1), 4);
    EXPECT_EQ(LifeAt(1, 4), 4);
    EXPECT_EQ(LifeAt(2, 4), 5);

    // The horizontal laser has already taken row 1 to 4. Slot 4 has a brick in every row, so its
    // unchanged lives 5, 4 and 5 show that only slot 6's column is hit.
    FirstOf(Type::VERTICALBONUS)->verticalBonusComponent->DamageAllBricksInColumn();
    EXPECT_EQ(LifeAt(2, 6), 4) << "slot 6 in the row above";
    EXPECT_EQ(LifeAt(2, 4), 5);
    EXPECT_EQ(LifeAt(1, 4), 4);
    EXPECT_EQ(LifeAt(0, 4), 5);
}

TEST(Lasers, ABallPassingThroughALaserDamagesItsRowAndTheLaserGoesAtTheNextScroll) {
    GameHarness game;
    game.WaitUntilPlayable();
    PutBoard(game, SaveData{9, 1, 0, 0.0f,
                            {RowSaveable{{BrickAt(0, 9), BrickAt(1, 9), PickupAt(3, Type::HORIZONTALBONUS), BrickAt(5, 9),
                                          BrickAt(6, 9)},
                                         LineY(3)},
                             RowSaveable{{BrickAt(0, 9)}, LineY(1)}}});
    ShootStraightUp(game);
    // The number of hits depends on how often the ball meets the laser, so slot 0 serves as the
    // yardstick and the other bricks must match it.
    const int life = LifeAt(0, 0);
    EXPECT_LT(life, 9) << "the ball passed through the laser";
    for (int slot : {1, 5, 6}) EXPECT_EQ(LifeAt(0, slot), life) << "slot " << slot;
    EXPECT_EQ(LifeAt(1, 0), 9) << "another row is untouched";
    WaitUntilSettled(game);
    EXPECT_EQ(Rows().Rows()[0]->GetBlockOfType(Type::HORIZONTALBONUS), nullptr) << "removed at the scroll after the volley";
}

TEST(Coin, ACollectedCoinAddsOneCoinAndReportsTheNewTotalToTheScoreSender) {
    GameHarness game;
    game.WaitUntilPlayable();
    game.Score().specialPoints(40);
    PutBoard(game, SaveData{9, 1, 40, 0.0f, {RowSaveable{{BrickAt(0, 9), PickupAt(3, Type::COIN)}, LineY(3)}}});
    auto* sender = OvKit::NetworkStatsSender::instance();
    ASSERT_NE(sender, nullptr);
    // The sender can outlive a single test and still hold earlier reports, so the check is
    // relative to this count.
    const std::size_t before = sender->PendingCount();
    ShootStraightUp(game);
    EXPECT_EQ(game.Score().specialPoints(), 41);
    ASSERT_EQ(sender->PendingCount(), before + 1) << "the report waits for remote configuration and identifiers";
    const auto& values = sender->PendingReports().back().values;
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0], (std::pair<std::string, std::string>{"score", "41"}));
    EXPECT_EQ(values[1], (std::pair<std::string, std::string>{"isNewRecord", "true"}));
    EXPECT_EQ(Rows().Rows()[0]->GetBlockOfType(Type::COIN), nullptr);
}

TEST(PlusBonus, ACollectedPlusAddsABallForTheFollowingVolleys) {
    GameHarness game;
    game.WaitUntilPlayable();
    // The board starts with 2 balls, so one plus makes 3.
    PutBoard(game, SaveData{9, 2, 0, 0.0f, {RowSaveable{{BrickAt(0, 9), PickupAt(3, Type::PLUS)}, LineY(3)}}});
    ShootStraightUp(game);
    EXPECT_EQ(game.Shooter().ammos(), 3);
    EXPECT_EQ(Rows().Rows()[0]->GetBlockOfType(Type::PLUS), nullptr);
}
