#pragma once

#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/Scripts/SaveData.h"
#include "tests/game/support/GameHarness.h"

namespace SaveTesting {

using Ricolith::Scripts::BlockSaveable;
using Ricolith::Scripts::RowSaveable;
using Ricolith::Scripts::SaveData;

// A board as the player sees it: each row's height and what lives in it (bricks with their life
// and flag, pickups by kind and place). Dying bricks and emptied slots, which a restore leaves
// out by design, are not part of it.
struct BoardRow {
    float y = 0.0f;
    std::vector<BlockSaveable> objects;
    bool operator==(const BoardRow&) const = default;
};
std::vector<BoardRow> Board(const std::vector<RowSaveable>& rows);
// The board on the play field now.
std::vector<BoardRow> BoardNow();
std::string Describe(const std::vector<BoardRow>& board);

// The game in progress under "save" now; nothing when there is none (no text, or no rows). A
// text that does not parse gives a record that no game can match.
std::optional<SaveData> SavedRecord();

// Steps the scene of a runtime that has just started on `record` until the restore is done, and
// says what differs from the record (board, score, balls, launcher x); empty when nothing does.
std::string CheckRestored(Testing::GameHarness& game, const SaveData& record);

// Plays turns at angles drawn from `random` within the aim limit, restarting a lost game, and
// waits until the last turn's rows have stopped. False when a turn does not end normally.
bool PlayTurns(Testing::GameHarness& game, std::mt19937& random, int turns);

}  // namespace SaveTesting
