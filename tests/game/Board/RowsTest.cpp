/*
 * These tests cover how rows are made, moved, emptied and saved. Most put a known board in place,
 * raise the event that ends a volley or play a real turn, wait until the rows settle and compare
 * positions, score and saved state. The random parts are checked by replaying a seed: the test
 * makes the same draws as the code in the same order, then seeds again and runs the code.
 * Engine::Random is shared state, so an added or reordered draw in the generator breaks those
 * expectations.
 */
#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scenes/BoardTemplates.h"
#include "game/Scripts/Brick.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/ItemPicker.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/ShootHandler.h"
#include "tests/game/Board/BoardTestSupport.h"

using namespace BoardTesting;
using Testing::GameHarness;

namespace {

// Heights come in the manager's list order, so two snapshots can be compared row by row.
std::vector<float> RowYs() {
    std::vector<float> ys;
    for (Row* r : Rows().Rows()) ys.push_back(r->transform().Position().y);
    return ys;
}

}  // namespace

TEST(RowsManager, ARowStepMakesOneRowAtTheTopMovesEveryRowOneCellDownAndAddsOneToTheScore) {
    GameHarness game;
    game.WaitUntilPlayable();
    WaitUntilSettled(game);
    // Starting the game has already made one row and scored one point, before any shot.
    ASSERT_EQ(Rows().Rows().size(), 1u);
    EXPECT_EQ(game.Score().score(), 1);
    EXPECT_FLOAT_EQ(Rows().Rows()[0]->transform().Position().y, LineY(1));

    PutBoard(game, SaveData{5, 3, 0, 0.0f,
                            {RowSaveable{{BrickAt(0, 2), BrickAt(3, 4)}, LineY(3)},
                             RowSaveable{{BrickAt(6, 5)}, LineY(2)},
                             RowSaveable{{BrickAt(2, 5), PickupAt(4, Type::COIN)}, LineY(1)}}});
    const std::vector<float> before = RowYs();
    ASSERT_EQ(before.size(), 3u);
    const int score = game.Score().score();

    game.Assets().allBallsReturnedToPointer->Raise();
    WaitUntilSettled(game);

    const std::vector<Row*> rows = Rows().Rows();
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_NEAR(rows[i]->transform().Position().y, before[i] - Cell(), 1e-5f) << "row " << i;
    EXPECT_FLOAT_EQ(rows[3]->transform().Position().y, LineY(1)) << "the new row slides one cell below the top";
    EXPECT_EQ(game.Score().score(), score + 1);

    const std::vector<RowObject*> fresh = rows[3]->Objects();
    ASSERT_FALSE(fresh.empty());
    // A generated row has exactly one plus, whatever the other slots draw.
    EXPECT_EQ(std::count_if(fresh.begin(), fresh.end(), [](RowObject* o) { return o->objectType == Type::PLUS; }), 1);
    for (RowObject* o : fresh) {
        EXPECT_FLOAT_EQ(o->transform().Position().y, rows[3]->transform().Position().y);
        if (o->objectType == Type::BRICK) {
            // The score goes from 5 to 6 before the bricks get their life, so they start with 6.
            EXPECT_EQ(o->brickComponent->life(), score + 1) << "a new brick's life is the new score";
        }
    }
    EXPECT_EQ(Saver().CurrentState().data.size(), 4u) << "the step ends with a save";
}

TEST(RowsManager, EveryTenthRowHoldsDoubledBricks) {
    GameHarness game;
    game.WaitUntilPlayable();
    WaitUntilSettled(game);
    // The step raises the score from 9 to 10, and a tenth row doubles it: 2 * 10 = 20 lives.
    game.Score().score(9);
    game.Assets().allBallsReturnedToPointer->Raise();
    WaitUntilSettled(game);
    for (RowObject* o : Rows().Rows().back()->Objects()) {
        if (o->objectType != Type::BRICK) continue;
        EXPECT_EQ(o->brickComponent->life(), 20);
        EXPECT_TRUE(o->brickComponent->IsDoubleLife());
    }
}

TEST(ItemPicker, PicksByRunningSumOfTheWeightsInAscendingOrder) {
    struct Case {
        std::vector<std::pair<std::string, int>> table;
        // The item for each draw 0..total-1.
        std::vector<std::string> byDraw;
    };
    // Weights are sorted ascending and ties keep their table order. For A 5, B 2, C 5 the order is
    // B, A, C: draws 0 and 1 give B, 2 to 6 give A and 7 to 11 give C. A table whose weights add
    // up to 0 has no draw to look up and must give an empty item.
    const std::vector<Case> cases = {
        {{{"A", 1}, {"B", 3}}, {"A", "B", "B", "B"}},
        {{{"B", 3}, {"A", 1}}, {"A", "B", "B", "B"}},
        {{{"A", 5}, {"B", 2}, {"C", 5}}, {"B", "B", "A", "A", "A", "A", "A", "C", "C", "C", "C", "C"}},
        {{{"", 2}, {"brick", 1}}, {"brick", "", ""}},
        {{{"A", 0}, {"B", 0}}, {}},
    };
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const Case& k = cases[c];
        int total = 0;
        for (const auto& p : k.table) total += p.second;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            Engine::Random::InitState(seed);
            const std::string expected = total > 0 ? k.byDraw[static_cast<std::size_t>(Engine::Random::Range(0, total))] : "";
            // Seeding again makes Pick see the same draw that chose the expected item.
            Engine::Random::InitState(seed);
            EXPECT_EQ(Ricolith::Scripts::ItemPicker<std::string>::Pick(k.table), expected) << "case " << c << " seed " << seed;
        }
    }
}

TEST(RowsGenerator, ARowDrawsThePlusSlotFirstThenOnePickPerOtherSlotFromTheLeft) {
    GameHarness game;
    game.WaitUntilPlayable();
    WaitUntilSettled(game);
    RowsGenerator& g = Generator();
    int total = 0;
    for (const auto& e : g.rowObjectsAndTheirSpawnProbabilities) total += e.spawnProbability;
    // Works out the picker's choice separately: the first entry whose running sum exceeds the draw
    // wins. With weights 2 and 5, draw 1 gives the first entry and draw 2 the second. An entry
    // with an empty rowObject stands for an empty slot and maps to NONE.
    auto kindOfDraw = [&](int r) {
        auto table = g.rowObjectsAndTheirSpawnProbabilities;
        std::stable_sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.spawnProbability < b.spawnProbability; });
        int sum = 0;
        for (const auto& e : table) {
            sum += e.spawnProbability;
            if (r < sum) return e.rowObject.empty() ? Type::NONE : e.objectType;
        }
        return Type::NONE;
    };
    for (std::uint64_t seed : {3u, 17u, 99u}) {
        Engine::Random::InitState(seed);
        const int plus = Engine::Random::Range(0, g.numberOfBrickPerRow);
        std::vector<std::pair<float, Type>> expected;
        for (int i = 0; i < g.numberOfBrickPerRow; ++i) {
            // The plus slot uses up no draw of its own here; an extra one would shift the picks of
            // all slots to its right.
            const Type t = i == plus ? Type::PLUS : kindOfDraw(Engine::Random::Range(0, total));
            // Empty slots are left out, because the row holds no object for them.
            if (t != Type::NONE) expected.emplace_back(g.GetPosXForPlace(i), t);
        }
        Engine::Random::InitState(seed);
        Row* row = g.GenerateRow();
        ASSERT_NE(row, nullptr);
        std::vector<std::pair<float, Type>> actual;
        for (RowObject* o : row->Objects()) actual.emplace_back(o->transform().Position().x, o->objectType);
        // Position, type and left-to-right order must all match exactly.
        EXPECT_EQ(actual, expected) << "seed " << seed;
        Rows().AppendRow(row);
    }
}

TEST(Row, ARowWhoseLastObjectGoesRemovesItselfOnlyAfterItsScroll) {
    GameHarness game;
    game.WaitUntilPlayable();
    PutBoard(game, SaveData{3, 1, 0, 0.0f, {RowSaveable{{PickupAt(2, Type::COIN)}, LineY(2)}}});
    Row* row = Rows().Rows()[0];
    Engine::Handle<Row> handle(row);
    // Scrolls this single row directly, without a row step, so no new row or score is involved.
    row->MoveDownRun();
    ASSERT_TRUE(row->IsScrollingDown());
    row->Objects()[0]->DestroySelf(false);
    game.StepFrames(5);
    EXPECT_TRUE(handle) << "still scrolling";
    // Only the handle may be asked here, since the row pointer is no longer valid once the row
    // removes itself.
    game.StepUntil(120, [&] { return !handle; }, "the empty row goes once it has stopped");
}

TEST(RowsManager, NothingStepsScoresOrBeatsTheBestOnceTheGameIsOver) {
    GameHarness game;
    game.WaitUntilPlayable();
    // Tough bricks at the sides of the last line above the bottom line: the next row step slides
    // them onto it, while the next volley (fired as soon as the balls are home) is in flight.
    PutBoard(game, SaveData{5, 1, 0, 0.0f, {RowSaveable{{BrickAt(0, 500), BrickAt(6, 500)}, LineY(8)}}});
    // The turn's end starts the row step, but the game is still running when this returns, which
    // leaves time to fire again.
    game.PlayTurn(0.0f);
    ASSERT_TRUE(game.Manager().IsGameRunning());
    // Ten balls keep the volley in the air until after the rows have stopped; the asserts below
    // confirm it.
    game.Shooter().OverwriteAmmoAmount(10);
    game.Driver().Fire(0.0f);
    ASSERT_TRUE(game.StepUntil(60, [&] { return !game.Manager().IsGameRunning(); }, "the game ends"));
    ASSERT_FALSE(Tools::TurnDriver::TurnOver()) << "the game ends during the volley";
    WaitUntilSettled(game);
    ASSERT_FALSE(Tools::TurnDriver::TurnOver()) << "the balls are still out once the rows stop";
    // Taken while the balls are still out, so anything their return sets off would show as a
    // difference.
    const int score = game.Score().score();
    const int best = game.Score().highScore();
    const std::vector<float> ys = RowYs();

    ASSERT_TRUE(game.WaitUntilTurnOver());
    // Gives a late row step time to appear after the last ball is home.
    game.StepSeconds(2.0);
    EXPECT_EQ(game.Manager().GameState(), Ricolith::GameState::gameover);
    EXPECT_EQ(game.Score().score(), score);
    EXPECT_EQ(game.Score().highScore(), best);
    EXPECT_EQ(RowYs(), ys) << "no new row, no scroll";
}

TEST(RowsManager, RowsThatSlidePastTheBottomLineLeaveTheBoardBeforeTheSave) {
    struct Case {
        const char* what;
        // Made once the play field is measured.
        std::vector<BlockSaveable> (*lowRow)();
    };
    // Each row starts on the last line above the bottom line; one row step takes it past.
    const std::vector<Case> cases = {
        {"a row whose bricks were all dying when it was saved comes back empty",
         [] { return std::vector<BlockSaveable>{BrickAt(2, 0), BrickAt(5, 0)}; }},
        {"a bounce pickup is not taken by the line",
         [] { return std::vector<BlockSaveable>{PickupAt(3, Type::BOUNCEBONUS)}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameHarness game;
        game.WaitUntilPlayable();
        PutBoard(game, SaveData{5, 1, 0, 0.0f, {RowSaveable{c.lowRow(), LineY(8)}, RowSaveable{{BrickAt(0, 9)}, LineY(2)}}});
        // Confirms that the low row, even without objects, is on the board before the step, so its
        // later absence is due to the step.
        ASSERT_EQ(Rows().Rows().size(), 2u);

        game.Assets().allBallsReturnedToPointer->Raise();
        WaitUntilSettled(game);
        EXPECT_TRUE(game.Manager().IsGameRunning());
        EXPECT_EQ(RowYs(), (std::vector<float>{LineY(3), LineY(1)})) << "the low row is gone";
        // Counts the rows that exist in the scene, so a row merely dropped from the manager's list
        // would still be noticed.
        EXPECT_EQ(Engine::FindObjectsOfType<Row>().size(), 2u);
        const SaveData saved = Saver().CurrentState();
        EXPECT_EQ(saved.data.size(), 2u);
        EXPECT_EQ(Saver().Validate(saved), "") << "the save can be restored";
    }
}
