/*
 * Supports tests that save a game, start it again and compare the two. PlayTurns brings a game to
 * a settled board or a game over, SavedRecord reads what was stored, and CheckRestored compares
 * that record with the game that runs after a new start. Saved and live rows both pass through
 * Board, so that they are compared in the same form.
 */
#include "tests/game/Save/SaveChain.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/Row.h"
#include "game/Scripts/RowObject.h"
#include "game/Scripts/RowsManager.h"
#include "game/Scripts/SaveStateController.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/ShootHandler.h"
#include "tests/support/LogCapture.h"

namespace SaveTesting {

namespace {
using Ricolith::Scripts::RowObject;
using Type = RowObject::ObjectType;
}  // namespace

// Reduces rows to what must survive a restart. Bricks without hit points are dropped, and other
// objects lose their hp and isDouble, so differences there do not count. A row keeps its place
// even when it ends up empty: one brick with hp 0 gives a row with its y and no objects.
std::vector<BoardRow> Board(const std::vector<RowSaveable>& rows) {
    std::vector<BoardRow> board;
    for (const RowSaveable& row : rows) {
        BoardRow out{row.posy, {}};
        for (BlockSaveable b : row.blocks) {
            if (b.type == static_cast<int>(Type::BRICK)) {
                if (b.hp <= 0) continue;
            } else {
                b.hp = 0;
                b.isDouble = false;
            }
            out.objects.push_back(b);
        }
        board.push_back(std::move(out));
    }
    return board;
}

std::vector<BoardRow> BoardNow() {
    std::vector<RowSaveable> rows;
    for (const Ricolith::Scripts::Row* r : Ricolith::Scripts::RowsManager::instance->Rows()) rows.push_back(r->GetSaveData());
    return Board(rows);
}

std::string Describe(const std::vector<BoardRow>& board) {
    std::string text;
    for (const BoardRow& row : board) {
        text += fmt::format("  y {:.4f}:", row.y);
        for (const BlockSaveable& b : row.objects) text += fmt::format(" {}@{:.3f}/{}", b.type, b.posx, b.hp);
        text += "\n";
    }
    return text;
}

// Returns nothing when no text is stored or when the record has no rows; the caller can read both
// as no game to restore.
std::optional<SaveData> SavedRecord() {
    const std::string text = Engine::PlayerPrefs::GetString(Ricolith::Scripts::SaveStateController::SaveKey, "");
    if (text.empty()) return std::nullopt;
    std::string error;
    std::optional<SaveData> record = SaveData::FromJson(text, error);
    if (!record) {
        // Never what the game writes: a record that cannot come back.
        std::fprintf(stderr, "the saved text does not parse (%s): %s\n", error.c_str(), text.c_str());
        // Holds one row, so the caller gets a record that will not match a game, not the empty
        // result that stands for no game.
        return SaveData{-1, 0, 0, 0.0f, {RowSaveable{}}};
    }
    // A record without rows stands for no game (the game then starts a new one).
    if (!record->HasRows()) return std::nullopt;
    return record;
}

// Returns an empty string when the game matches the record, otherwise a text naming each
// difference. Call it soon after the start, because it captures the log and waits for the board
// from here on.
std::string CheckRestored(Testing::GameHarness& game, const SaveData& record) {
    Testing::LogCapture log;
    auto* saver = Ricolith::Scripts::SaveStateController::instance;
    // The loaded text is held from the first frame; the board is there once rows are.
    const bool settled = game.Engine().StepUntil(
        300,
        [saver] {
            return Tools::TurnDriver::Settled() && !saver->Json().empty() &&
                   !Ricolith::Scripts::RowsManager::instance->Rows().empty();
        },
        "a game runs after the start");
    if (!settled) {
        const auto* rows = Ricolith::Scripts::RowsManager::instance;
        std::string why = fmt::format("no game ran after the start: state {}, playable {}, rows {}, saved text {} long\n",
                                      static_cast<int>(game.Manager().GameState()), Tools::TurnDriver::Playable(),
                                      rows->Rows().size(), saver->Json().size());
        for (const auto& [level, line] : log.Lines()) why += "  log: " + line + "\n";
        return why;
    }
    std::string differences;
    // A line about something not restored counts as a difference even if the values below agree.
    for (const auto& [level, line] : log.Lines())
        if (line.find("not restored") != std::string::npos) differences += line + "\n";
    const std::vector<BoardRow> expected = Board(record.data);
    const std::vector<BoardRow> now = BoardNow();
    if (now != expected) differences += "the board:\n" + Describe(now) + "instead of\n" + Describe(expected);
    if (game.Score().score() != record.score)
        differences += fmt::format("the score {} instead of {}\n", game.Score().score(), record.score);
    if (game.Shooter().ammos() != record.balls)
        differences += fmt::format("{} balls instead of {}\n", game.Shooter().ammos(), record.balls);
    // Compared exactly, with no tolerance: the position must come back as the same float.
    const float x = game.Launcher().transform().Position().x;
    if (x != record.pointerPosX) differences += fmt::format("the launcher at x {} instead of {}\n", x, record.pointerPosX);
    return differences;
}

// Plays turns at random angles and restarts after a game over, so the turns may span several
// games. Returns false, with the reason on stderr, when a turn cannot start or end properly. The
// caller owns the generator, so its state carries over between calls.
bool PlayTurns(Testing::GameHarness& game, std::mt19937& random, int turns) {
    Tools::TurnDriver& driver = game.Driver();
    for (int turn = 0; turn < turns; ++turn) {
        if (Tools::TurnDriver::IsGameOver() && !driver.RestartAfterGameOver().restarted) {
            std::fprintf(stderr, "turn %d: no restart\n", turn);
            return false;
        }
        if (!driver.StepUntilPlayable(600)) {
            std::fprintf(stderr, "turn %d: not playable\n", turn);
            return false;
        }
        // Stays one degree inside the launcher's limit on both sides: a limit of 80 gives angles
        // from -79 to 79.
        const float limit = game.Launcher().GetRotationLimit() - 1.0f;
        std::uniform_real_distribution<float> angle(-limit, limit);
        const Tools::TurnEnd end = driver.PlayTurn(angle(random), 60 * 300).end;
        if (end != Tools::TurnEnd::Over && end != Tools::TurnEnd::GameOver) {
            std::fprintf(stderr, "turn %d ended as %d\n", turn, static_cast<int>(end));
            return false;
        }
    }
    // The last row step can end the game too.
    if (game.Engine().StepUntil(600, [] { return Tools::TurnDriver::IsGameOver() || Tools::TurnDriver::Settled(); })) return true;
    // Reached when neither a settled board nor a game over came within the steps allowed; the
    // state of each row shows which one still moves.
    const auto* rows = Ricolith::Scripts::RowsManager::instance;
    std::fprintf(stderr, "the rows do not settle: playable %d, scrolling %d, state %d\n", Tools::TurnDriver::Playable(),
                 rows->IsScrolling(), static_cast<int>(game.Manager().GameState()));
    for (const Ricolith::Scripts::Row* r : rows->Rows())
        std::fprintf(stderr, "  row y %f scrolling %d\n", r->transform().Position().y, r->IsScrollingDown());
    return false;
}

}  // namespace SaveTesting
