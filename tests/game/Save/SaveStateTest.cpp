/*
 * Checks the record of the game in progress, kept as JSON under the "save" preference: its writing
 * at the end of a turn, its return on the next start, undo, the write on pause, and the refusal of
 * texts that cannot be played on. Most tests put a board on a harness game, raise
 * allBallsReturnedToPointer to stand for the end of a turn, let the rows settle, and compare the
 * live game with a parsed record. Where a process has to die or start afresh, the test forks
 * before it has a game of its own, shares a temporary data folder with the child, and learns the
 * outcome from the exit status and small files, since a gtest failure noted in the child would not
 * reach the parent's results.
 */
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scripts/Brick.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/ShootHandler.h"
#include "tests/game/Board/BoardTestSupport.h"
#include "tests/game/Save/SaveChain.h"
#include "tests/support/LogCapture.h"

using namespace BoardTesting;
using Testing::GameHarness;

namespace {

SaveData SampleBoard() {
    return SaveData{12, 7, 40, 0.25f,
                    {RowSaveable{{BrickAt(0, 12), PickupAt(1, Type::COIN), BrickAt(4, 24, true)}, LineY(3)},
                     RowSaveable{{PickupAt(2, Type::VERTICALBONUS), BrickAt(3, 11), PickupAt(5, Type::BOUNCEBONUS)}, LineY(2)},
                     RowSaveable{{BrickAt(6, 12), PickupAt(0, Type::PLUS), PickupAt(3, Type::HORIZONTALBONUS)}, LineY(1)}}};
}

// What the board holds now, as a save would write it.
std::vector<RowSaveable> BoardNow() {
    // Rows keep the order the board holds them in, and the callers compare whole vectors, so a
    // restore that brings back the same rows in another order counts as a difference.
    std::vector<RowSaveable> rows;
    for (Row* r : Rows().Rows()) rows.push_back(r->GetSaveData());
    return rows;
}

// The hook takes its own copy of the text, because it runs after this function has returned and a
// captured reference could dangle by then.
GameHarness::Options WithSave(const std::string& text) {
    GameHarness::Options o;
    o.beforeLoad = [text] { Engine::PlayerPrefs::SetString("save", text); };
    return o;
}

// Waits on three conditions together, because rows on the board alone do not show that the saver
// holds a record or that the game is running. The settling afterwards matters because positions
// are compared exactly, and a row still moving would not match.
void WaitUntilRestored(GameHarness& game) {
    game.StepUntil(240, [] { return Rows().Rows().size() >= 1 && !Saver().Json().empty() && Ricolith::GameManager::instance->IsGameRunning(); },
                   "the saved game is back");
    WaitUntilSettled(game);
}

}  // namespace

TEST(SaveStateController, EveryTurnEndsWithTheWholeGameSavedAsOneCompactJsonRecord) {
    GameHarness game;
    game.WaitUntilPlayable();
    // The text is read from the preferences right after this, so putting the board must itself
    // leave a record there.
    PutBoard(game, SampleBoard());
    const std::string text = Engine::PlayerPrefs::GetString("save");
    // Searching backwards from position 0 can match only at position 0, so this asks whether the
    // text starts with the prefix. The prefix stops before the coin value, which is left
    // unchecked.
    ASSERT_EQ(text.rfind("{\"score\":12,\"balls\":7,\"coins\":", 0), 0u) << text;
    // The run of keys without a space or line break is what proves the compact form. It stops
    // before the first posx value, so the way floats are printed is left open.
    EXPECT_NE(text.find("\"pointerPosX\":0.25,\"data\":[{\"blocks\":[{\"hp\":12,\"isDouble\":false,\"posx\":"), std::string::npos)
        << text;
    std::string error;
    auto parsed = SaveData::FromJson(text, error);
    ASSERT_TRUE(parsed) << error;
    // The comparison is exact equality on floats, so the text must carry enough digits to give
    // back the same value. Printing fewer digits would fail here even if the board looked the
    // same.
    EXPECT_EQ(parsed->data, SampleBoard().data) << "floats read back exactly";

    // One turn from the sample board takes the score from 12 to 13 and adds a row to the three
    // already there.
    game.Assets().allBallsReturnedToPointer->Raise();
    WaitUntilSettled(game);
    parsed = SaveData::FromJson(Engine::PlayerPrefs::GetString("save"), error);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->score, 13);
    EXPECT_EQ(parsed->data.size(), 4u);
}

TEST(SaveStateController, AKilledGameComesBackAsItWasAtTheEndOfTheLastTurn) {
    Testing::TempDir dir;
    const std::filesystem::path expectedFile = dir.Path() / "expected.json";
    // The death has to be real, so the first game lives in a child process. The parent has no game
    // at this point, so the child does not inherit a half-used runtime.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        GameHarness::Options o;
        o.dataDir = dir.Path();
        GameHarness game(o);
        game.WaitUntilPlayable();
        PutBoard(game, SampleBoard());
        game.Assets().allBallsReturnedToPointer->Raise();
        WaitUntilSettled(game);
        // The stream is a temporary that closes at the end of the statement, so the text has left
        // its buffer before SIGKILL, which would drop anything unflushed. The text is the one from
        // the settled turn, taken before the next turn begins.
        std::ofstream(expectedFile) << Saver().Json();
        // Killed in the middle of the next turn's scroll.
        game.Assets().allBallsReturnedToPointer->Raise();
        game.StepFrames(5);
        ::kill(::getpid(), SIGKILL);
        // SIGKILL cannot be blocked or handled, so this line is not expected to run. It keeps the
        // child from ever going on into the parent's half of the test.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child that ended in another way never reached the kill, and the file it left could not be
    // relied on.
    ASSERT_TRUE(WIFSIGNALED(status));
    std::string expectedText;
    // One getline reads the whole record because the JSON is written without line breaks.
    std::getline(std::ifstream(expectedFile), expectedText);
    std::string error;
    const auto expected = SaveData::FromJson(expectedText, error);
    ASSERT_TRUE(expected) << error;

    GameHarness::Options o;
    o.dataDir = dir.Path();
    GameHarness game(o);
    WaitUntilRestored(game);
    EXPECT_EQ(BoardNow(), expected->data);
    EXPECT_EQ(game.Score().score(), expected->score);
    EXPECT_EQ(game.Shooter().ammos(), expected->balls);
    EXPECT_EQ(game.Launcher().transform().Position().x, expected->pointerPosX);
    // A brick's colour depends on its life and on the score. Bricks coloured before the score came
    // back would keep a shade for the wrong score, although board and score match by now. Only the
    // red channel is compared.
    for (Row* r : Rows().Rows())
        for (RowObject* o : r->Objects())
            if (o->objectType == Type::BRICK) {
                EXPECT_EQ(o->brickComponent->getTargetColorBasedOnLife().r, o->brickComponent->spriteRenderer->Color().r)
                    << "colour against the restored score";
            }
}

TEST(SaveStateController, UndoPutsRowsScoreAndLauncherBackOneTurnAndKeepsBallsAndCoins) {
    GameHarness game;
    game.WaitUntilPlayable();
    PutBoard(game, SampleBoard());
    // Taken before the turn, this is the state that undo must return to, apart from balls and
    // coins.
    const SaveData before = Saver().CurrentState();
    // The launcher is moved away from the recorded x first. Without this the turn could end with
    // the launcher where it began, and the check on its position would prove nothing.
    game.Launcher().transform().SetPosition({-1.0f, game.Launcher().transform().Position().y, 0.0f});
    game.Assets().allBallsReturnedToPointer->Raise();
    WaitUntilSettled(game);
    ASSERT_TRUE(Saver().IsPrevStateAvailable());
    // Balls and coins are changed after the turn has ended, so that an undo which also put these
    // back would show: it would give 7 balls instead of 7 + 1 = 8, and lose the 3 extra coins.
    game.Shooter().AddAmmo(1);
    game.Score().specialPoints(game.Score().specialPoints() + 3);
    const int coins = game.Score().specialPoints();

    Saver().Undo();
    game.StepFrames(3);
    WaitUntilSettled(game);
    EXPECT_EQ(BoardNow(), before.data);
    EXPECT_EQ(game.Score().score(), before.score);
    EXPECT_EQ(game.Launcher().transform().Position().x, before.pointerPosX);
    EXPECT_EQ(game.Shooter().ammos(), 8) << "the extra ball stays";
    EXPECT_EQ(game.Score().specialPoints(), coins) << "the coins stay";
    EXPECT_FALSE(Saver().IsPrevStateAvailable()) << "one step only, until the next turn ends";

    // The undo used up the one earlier state, and another completed turn has to provide a new one.
    game.Assets().allBallsReturnedToPointer->Raise();
    WaitUntilSettled(game);
    EXPECT_TRUE(Saver().IsPrevStateAvailable());
}

TEST(SaveStateController, PausingWritesTheLatestSaveAgain) {
    GameHarness game;
    game.WaitUntilPlayable();
    PutBoard(game, SampleBoard());
    const std::string json = Saver().Json();
    // With the key gone, the text can be back only if the pause wrote it. The expected text is
    // therefore taken from the saver beforehand.
    Engine::PlayerPrefs::DeleteKey("save");
    game.Runtime().SendApplicationPause(true);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("save"), json);
}

TEST(SaveStateController, ASaveThatCannotBeRestoredIsLoggedOnceAndANewGameStarts) {
    const std::string good =
        "{\"score\":12,\"balls\":7,\"coins\":40,\"pointerPosX\":0.25,\"data\":[{\"blocks\":[{\"hp\":12,"
        "\"isDouble\":false,\"posx\":-1.5,\"type\":0},{\"hp\":0,\"isDouble\":false,\"posx\":-0.75,\"type\":2}],"
        "\"posy\":2.5}]}";
    // A null reason marks a start with no save at all, where a new game begins and no refusal may
    // be logged. Otherwise reason is a part of the message that the log must contain.
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // The number of rows alone does not decide: the full-board test below restores eleven rows,
    // three of which hold just a bounce pickup. Here all eleven hold a brick.
    std::string elevenRows = "{\"score\":30,\"balls\":3,\"data\":[";
    for (int i = 0; i < 11; ++i) elevenRows += std::string(i ? "," : "") + "{\"blocks\":[{\"hp\":1,\"posx\":0,\"type\":0}],\"posy\":0}";
    elevenRows += "]}";
    const std::vector<Case> cases = {
        {"missing", "", nullptr},
        {"truncated", good.substr(0, good.size() / 2), "not JSON"},
        {"not JSON", "save me", "not JSON"},
        {"wrong kinds", "{\"score\":\"twelve\",\"balls\":3,\"data\":[]}", "not a 32-bit integer"},
        {"negative life", "{\"score\":3,\"balls\":3,\"data\":[{\"blocks\":[{\"hp\":-4,\"posx\":0,\"type\":0}],\"posy\":0}]}",
         "a negative life"},
        {"unknown kind", "{\"score\":3,\"balls\":3,\"data\":[{\"blocks\":[{\"hp\":4,\"posx\":0,\"type\":9}],\"posy\":0}]}",
         "an unknown object kind"},
        {"too many rows", elevenRows, "more rows than fit"},
        // Values no game reaches: the next turn would overflow the score, or never end.
        {"the largest score", "{\"score\":2147483647,\"balls\":3,\"data\":[{\"blocks\":[{\"hp\":4,\"posx\":0,\"type\":0}],\"posy\":0}]}",
         "a score no game reaches"},
        {"a hundred thousand balls",
         "{\"score\":30,\"balls\":100000,\"data\":[{\"blocks\":[{\"hp\":4,\"posx\":0,\"type\":0}],\"posy\":0}]}",
         "more balls than any game has"},
        {"the largest life",
         "{\"score\":30,\"balls\":3,\"data\":[{\"blocks\":[{\"hp\":2147483647,\"posx\":0,\"type\":0}],\"posy\":0}]}",
         "a life no brick reaches"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Each case gets a fresh process, so neither preferences nor runtime state pass from one
        // to the next. The child gathers its checks in one flag and reports it as exit code 0 or
        // 1.
        if (child == 0) {
            // The capture starts before the game is built, because a refusal may be logged while
            // the game loads.
            Testing::LogCapture log;
            GameHarness game(c.text.empty() ? GameHarness::Options{} : WithSave(c.text));
            game.WaitUntilPlayable();
            WaitUntilSettled(game);
            // A new game shows as score 1 with one row. No case text has a score of 1, so a
            // restored game could not pass for a new one.
            bool ok = game.Score().score() == 1 && Rows().Rows().size() == 1;
            ok = ok && log.Count("saved game is not restored") == (c.reason ? 1 : 0);
            if (c.reason) ok = ok && log.Contains(c.reason);
            std::string error;
            auto now = SaveData::FromJson(Engine::PlayerPrefs::GetString("save"), error);
            // The stored record must by now be the new game's, so the refused text is gone and
            // would not be met again at the next start.
            ok = ok && now && now->score == 1;
            _exit(ok ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // A crash or a signal also fails the case, as WIFEXITED is then false.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

TEST(SaveStateController, AFullBoardWithBouncePickupsBetweenItsLinesIsRestored) {
    Testing::TempDir dir;
    SaveData board{40, 12, 0, 0.5f, {}};
    {
        // This block ends the first game before the second one opens the same folder, so the two
        // never use it together.
        GameHarness::Options o;
        o.dataDir = dir.Path();
        GameHarness game(o);
        game.WaitUntilPlayable();
        // Every line from the bottom one up, and three lone bounce pickups (the anti-stuck rule's
        // rows) between them.
        for (int line = 8; line >= 1; --line) board.data.push_back(RowSaveable{{BrickAt(line % 7, 30)}, LineY(line)});
        for (int k = 0; k < 3; ++k)
            board.data.push_back(RowSaveable{{PickupAt(3, Type::BOUNCEBONUS)}, LineY(2 + 2 * k) - Cell() / 2.0f});
        PutBoard(game, board);
        // Validate answers with an empty text when it accepts a state, so a failure here prints
        // the reason. It also tells a board refused when saved from one that goes wrong when
        // restored.
        ASSERT_EQ(Saver().Validate(Saver().CurrentState()), "");
    }
    GameHarness::Options o;
    o.dataDir = dir.Path();
    GameHarness game(o);
    // Read before the second game has been stepped, so that the comparison uses what the first
    // game left and not something written during play.
    const std::optional<SaveData> record = [&] {
        std::string error;
        return SaveData::FromJson(Engine::PlayerPrefs::GetString("save"), error);
    }();
    ASSERT_TRUE(record);
    EXPECT_EQ(SaveTesting::CheckRestored(game, *record), "");
    // Eight lines and three lone pickups give 11 rows.
    EXPECT_EQ(Rows().Rows().size(), 11u);
}

// Seeded games played in a chain of processes on one data folder, as a player who closes and
// opens the game between sessions: every process but the first must find the last record it left
// and put exactly that game back before playing on.
TEST(SaveStateController, EveryRecordTheGameWritesRestoresToTheSameBoardScoreBallsAndLauncher) {
    // Short sessions: every restore is a chance for a record to be refused or to come back wrong.
    constexpr int kSeeds = 3;
    // Two variants, 3 seeds and 5 sessions make 30 processes with 3 turns each. Sessions of one
    // chain share a folder, while a new seed or variant starts with an empty one.
    constexpr int kSessions = 5;
    constexpr int kTurnsPerSession = 3;
    // Exit codes of one session.
    constexpr int kRestored = 0;
    // Must differ from 1 (the restored game differs) and 2 (a turn did not end), the codes used
    // for failures below.
    constexpr int kNothingToRestore = 10;
    int restores = 0;
    for (const Testing::GameVariant variant : {Testing::GameVariant::NewFeature, Testing::GameVariant::Legacy}) {
        for (int seed = 1; seed <= kSeeds; ++seed) {
            Testing::TempDir dir;
            for (int session = 0; session < kSessions; ++session) {
                SCOPED_TRACE(testing::Message() << (variant == Testing::GameVariant::Legacy ? "legacy" : "new")
                                                << " seed " << seed << " session " << session);
                const pid_t child = fork();
                ASSERT_GE(child, 0);
                if (child == 0) {
                    std::optional<SaveTesting::SaveData> record;
                    GameHarness::Options o;
                    o.variant = variant;
                    o.dataDir = dir.Path();
                    // Seed 2 in session 3 gives 203, so sessions of a variant do not repeat each
                    // other's game. The aim below has its own generator, seeded with 2003 in that
                    // case, and a failing session can be replayed from the numbers in its trace.
                    o.seed = static_cast<std::uint64_t>(seed * 100 + session);
                    // The record is picked up before the game loads, as the game may later write
                    // over it. The variable is declared ahead of the game because the hook holds a
                    // reference to it.
                    o.beforeLoad = [&record] { record = SaveTesting::SavedRecord(); };
                    GameHarness game(o);
                    if (record) {
                        const std::string differences = SaveTesting::CheckRestored(game, *record);
                        if (!differences.empty()) {
                            std::fprintf(stderr, "the restored game differs from its record:\n%s", differences.c_str());
                            _exit(1);
                        }
                    }
                    std::mt19937 random(static_cast<std::uint32_t>(seed * 1000 + session));
                    if (!SaveTesting::PlayTurns(game, random, kTurnsPerSession)) _exit(2);
                    _exit(record ? kRestored : kNothingToRestore);
                }
                int status = 0;
                waitpid(child, &status, 0);
                ASSERT_TRUE(WIFEXITED(status));
                EXPECT_TRUE(WEXITSTATUS(status) == kRestored || WEXITSTATUS(status) == kNothingToRestore)
                    << "exit " << WEXITSTATUS(status);
                if (WEXITSTATUS(status) == kRestored) ++restores;
            }
        }
    }
    // The first session of a chain has nothing to restore, which leaves 2 × 3 × 4 = 24 that might.
    // At least 12 must do so, as a chain may also meet a game that was lost.
    EXPECT_GE(restores, kSeeds * (kSessions - 1)) << "most sessions start on a saved game";
}

// Sessions ended by the system at a random moment (SIGKILL: no quit, no pause, no flush), each
// followed by a new start on the same data: every start must bring the game in progress back as
// its last completed turn left it, unless that game was over. RICOLITH_RESTART_CHAIN_RUNS sets
// the number of starts (a few by default).
TEST(SaveStateController, AGameKilledAtAnyMomentComesBackAsItsLastCompletedTurnLeftIt) {
    const char* runsText = std::getenv("RICOLITH_RESTART_CHAIN_RUNS");
    // Without the variable there are 4 starts. Text that is not a number reads as 0 and is raised
    // to 1, so the loop runs at least once.
    const int runs = runsText ? std::max(1, std::atoi(runsText)) : 4;
    Testing::TempDir dir;
    const std::filesystem::path started = dir.Path() / "started";
    const std::filesystem::path played = dir.Path() / "played";
    std::mt19937 random(1306);
    // Real milliseconds before the kill. Every third start dies at a moment counted from its launch
    // (often while restoring); the others once they are playing, and the first once it has
    // completed a turn, so that a loaded machine still leaves a game in progress behind.
    std::uniform_int_distribution<int> delay(50, 1500);
    // Gives up after 3000 waits of 10 ms, about 30 seconds, and then simply returns. A child that
    // hangs is thus still killed and cannot block the test.
    const auto waitFor = [](const std::filesystem::path& file) {
        for (int tries = 0; tries < 3000 && !std::filesystem::exists(file); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    int restores = 0;
    int failures = 0;
    for (int run = 0; run < runs && failures == 0; ++run) {
        // Markers left by the previous start would end the wait at once, before the new process
        // had got anywhere.
        std::filesystem::remove(started);
        std::filesystem::remove(played);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::optional<SaveTesting::SaveData> record;
            GameHarness::Options o;
            o.dataDir = dir.Path();
            o.seed = static_cast<std::uint64_t>(run + 1);
            o.variant = run % 2 ? Testing::GameVariant::Legacy : Testing::GameVariant::NewFeature;
            o.beforeLoad = [&record] { record = SaveTesting::SavedRecord(); };
            GameHarness game(o);
            if (record) {
                const std::string differences = SaveTesting::CheckRestored(game, *record);
                if (!differences.empty()) {
                    std::fprintf(stderr, "start %d: the game in progress did not come back:\n%s", run, differences.c_str());
                    _exit(1);
                }
            }
            // The marker is written after the restore has been checked, so the word "restored"
            // also tells the parent that the check passed.
            std::ofstream(started) << (record ? "restored" : "new");
            std::mt19937 turns(static_cast<std::uint32_t>(run));
            // The loop has no normal end: the child leaves it through the parent's SIGKILL or
            // through a turn that fails.
            for (;;) {
                if (!SaveTesting::PlayTurns(game, turns, 1)) _exit(2);
                if (!std::filesystem::exists(played)) std::ofstream(played) << "turn";
            }
        }
        // With the default 4 starts, start 0 waits for a completed turn, 1 and 3 wait until play
        // begins, and 2 is timed from its launch.
        if (run == 0)
            waitFor(played);
        else if (run % 3 != 2)
            waitFor(started);
        std::this_thread::sleep_for(std::chrono::milliseconds(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that had already exited keeps its own status, as a later SIGKILL does not change
        // it. Its code is 1 for a wrong restore or 2 for a turn that did not end.
        if (!WIFSIGNALED(status)) {
            ++failures;
            ADD_FAILURE() << "start " << run << " ended by itself with " << WEXITSTATUS(status);
        }
        std::string how;
        std::getline(std::ifstream(started), how);
        // A start killed before it wrote the marker leaves the text empty and is not counted,
        // though its restore may have been under way.
        if (how == "restored") ++restores;
    }
    std::printf("%d starts, %d of them on a game in progress that came back\n", runs, restores);
    // Start 0 finds an empty folder, so a very short chain may rightly have no restore at all.
    if (runs >= 4) {
        EXPECT_GE(restores, 1) << "some starts find a game in progress";
    }
}
