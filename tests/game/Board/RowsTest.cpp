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
#include "game/Scripts/ItemPicker.h"
#include "game/Scripts/ScoreHandler.h"
#include "tests/game/Board/BoardTestSupport.h"

using namespace BoardTesting;
using Testing::GameHarness;

namespace {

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
    EXPECT_EQ(std::count_if(fresh.begin(), fresh.end(), [](RowObject* o) { return o->objectType == Type::PLUS; }), 1);
    for (RowObject* o : fresh) {
        EXPECT_FLOAT_EQ(o->transform().Position().y, rows[3]->transform().Position().y);
        if (o->objectType == Type::BRICK) {
            EXPECT_EQ(o->brickComponent->life(), score + 1) << "a new brick's life is the new score";
        }
    }
    EXPECT_EQ(Saver().CurrentState().data.size(), 4u) << "the step ends with a save";
}

TEST(RowsManager, EveryTenthRowHoldsDoubledBricks) {
    GameHarness game;
    game.WaitUntilPlayable();
    WaitUntilSettled(game);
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
            const Type t = i == plus ? Type::PLUS : kindOfDraw(Engine::Random::Range(0, total));
            if (t != Type::NONE) expected.emplace_back(g.GetPosXForPlace(i), t);
        }
        Engine::Random::InitState(seed);
        Row* row = g.GenerateRow();
        ASSERT_NE(row, nullptr);
        std::vector<std::pair<float, Type>> actual;
        for (RowObject* o : row->Objects()) actual.emplace_back(o->transform().Position().x, o->objectType);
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
    row->MoveDownRun();
    ASSERT_TRUE(row->IsScrollingDown());
    row->Objects()[0]->DestroySelf(false);
    game.StepFrames(5);
    EXPECT_TRUE(handle) << "still scrolling";
    game.StepUntil(120, [&] { return !handle; }, "the empty row goes once it has stopped");
}
