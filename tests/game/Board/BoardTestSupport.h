#pragma once

#include <vector>

#include "game/Scripts/Row.h"
#include "game/Scripts/RowObject.h"
#include "game/Scripts/RowsGenerator.h"
#include "game/Scripts/RowsManager.h"
#include "game/Scripts/SaveData.h"
#include "game/Scripts/SaveStateController.h"
#include "tests/game/support/GameHarness.h"

namespace BoardTesting {

using Ricolith::Scripts::BlockSaveable;
using Ricolith::Scripts::Row;
using Ricolith::Scripts::RowObject;
using Ricolith::Scripts::RowSaveable;
using Ricolith::Scripts::RowsGenerator;
using Ricolith::Scripts::RowsManager;
using Ricolith::Scripts::SaveData;
using Ricolith::Scripts::SaveStateController;
using Type = RowObject::ObjectType;

inline RowsManager& Rows() { return *RowsManager::instance; }
inline RowsGenerator& Generator() { return *RowsGenerator::instance; }
inline SaveStateController& Saver() { return *SaveStateController::instance; }

inline float Cell() { return Generator().brickSideSize() + Generator().spaceBetweenEachBrick; }
inline float SlotX(int i) { return Generator().GetPosXForPlace(i); }
// The y of a row that has scrolled `steps` cells below where rows are made.
inline float LineY(int steps) { return Generator().NewRowY() - Cell() * static_cast<float>(steps); }

inline BlockSaveable BrickAt(int slot, int hp, bool isDouble = false) {
    return {hp, isDouble, SlotX(slot), static_cast<int>(Type::BRICK)};
}
inline BlockSaveable PickupAt(int slot, Type type) { return {0, false, SlotX(slot), static_cast<int>(type)}; }

// The rows settled: none scrolling, the step's save done.
inline void WaitUntilSettled(Testing::GameHarness& game) {
    game.StepUntil(600, [] {
        if (Rows().IsScrolling()) return false;
        for (Row* r : Rows().Rows())
            if (r->IsScrollingDown()) return false;
        return true;
    }, "the rows stop");
    game.Step();
}

// Puts a board on the play field as a restore would, keeping the ammo, and waits for it.
inline void PutBoard(Testing::GameHarness& game, SaveData board) {
    WaitUntilSettled(game);
    const std::size_t rows = board.data.size();
    ASSERT_TRUE(Saver().ApplyState(std::move(board), true));
    game.StepUntil(10, [&] { return Rows().Rows().size() == rows && !Saver().Json().empty(); }, "the board is rebuilt");
    game.Step();
}

inline std::vector<RowObject*> ObjectsOf(const Row& row) { return row.Objects(); }

}  // namespace BoardTesting
