/*
 * Exercises a typed key-value preference store against real SQLite files in a temporary folder. A
 * restart is played by letting one store go out of scope and opening another on the same path, so
 * the inner blocks in the tests matter: they decide when the first connection closes. Crashes are
 * played by a forked child that kills itself, after which the parent opens the file it left.
 * Damaged or foreign files are built by the helpers with raw bytes or plain SQL, and the tests
 * then check both what the store reads and which files lie in the folder.
 */
#include <bit>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/PreferenceStore.h"
#include "tests/engine/prefs/RecordingVfs.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::PreferenceStore;

// GoogleTest builds a new fixture for each test, so tests do not see one another's files. Cases
// looped over inside one test do share the folder.
class PreferenceStoreTest : public ::testing::Test {
protected:
    // Files in the folder whose names start with the prefix.
    std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const {
        // Matching is at position 0 only. The prefix "prefs.sqlite." with its final dot finds
        // "prefs.sqlite.damaged-..." but neither "prefs.sqlite" itself nor SQLite's
        // "prefs.sqlite-wal" and "prefs.sqlite-shm".
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
        return found;
    }

    // Must stay declared before the path below, whose initializer calls it; members are
    // initialized in declaration order.
    Testing::TempDir dir;
    std::filesystem::path file = dir.Path() / "prefs.sqlite";
};

std::string ReadAll(const std::filesystem::path& path) {
    // Binary mode keeps the bytes exact for later comparison and patching. A file that cannot be
    // opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
    // Truncation drops the old content first, and the stream's destructor flushes and closes, so
    // the bytes are handed over by the time the function returns.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs SQL on a file of its own, outside the store; false with the message on a failure.
::testing::AssertionResult RunSql(const std::filesystem::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails, and it has to be closed too;
        // closing null does nothing.
        sqlite3_close(db);
        return ::testing::AssertionFailure() << "cannot open " << path;
    }
    char* error = nullptr;
    const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK;
    // Copied before the free below, because the text belongs to SQLite. It stays null when the SQL
    // succeeds.
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (!ok) return ::testing::AssertionFailure() << message;
    return ::testing::AssertionSuccess();
}

TEST_F(PreferenceStoreTest, KeepsTypedValuesAndReadsOtherKindsAsTheDefault) {
    PreferenceStore store;
    store.SetInt("i", 5);
    store.SetFloat("f", 1.5f);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetInt("i"), 5);
    EXPECT_FLOAT_EQ(store.GetFloat("f"), 1.5f);
    EXPECT_EQ(store.GetString("s"), "text");
    // The key exists but holds a float, so the caller's default comes back, not 1.5 cut down to 1.
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetString("i", "d"), "d");
    EXPECT_EQ(store.GetInt("missing", 9), 9);
    store.DeleteKey("i");
    EXPECT_FALSE(store.HasKey("i"));
}

TEST_F(PreferenceStoreTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
    {
        PreferenceStore store(file);
        store.SetInt("saved", 1);
        // The explicit length 8 (4 + 1 + 3) carries the string past its NUL. Code that treated the
        // value as a C string anywhere on the way would bring back only "with".
        store.SetString("text", std::string("with\0nul", 8));
        store.SetFloat("f", 0.1f);
        EXPECT_TRUE(store.Save());
        // Changes after the last Save must die with the store: on reopening, the new key is
        // missing and the deleted "text" is back.
        store.SetInt("unsaved", 2);
        store.DeleteKey("text");
    }
    PreferenceStore store(file);
    EXPECT_EQ(store.GetInt("saved"), 1);
    EXPECT_EQ(store.GetString("text"), std::string("with\0nul", 8));
    EXPECT_FLOAT_EQ(store.GetFloat("f"), 0.1f);
    EXPECT_FALSE(store.HasKey("unsaved"));

    store.DeleteKey("saved");
    store.Save();
    // Opens a second store while the first is still alive, so the deletion must already be visible
    // through the file without waiting for a close.
    EXPECT_FALSE(PreferenceStore(file).HasKey("saved"));
}

TEST_F(PreferenceStoreTest, EveryFloatSurvivesARestartBitForBit) {
    // SQLite would store a NaN as NULL; the others check that the REAL form loses nothing.
    const float cases[] = {
        std::numeric_limits<float>::quiet_NaN(),
        -std::numeric_limits<float>::quiet_NaN(),
        std::bit_cast<float>(std::uint32_t{0x7FC12345}),  // a NaN with a payload
        std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity(),
        -0.0f,
        std::numeric_limits<float>::denorm_min(),
        std::numeric_limits<float>::max(),
        std::numeric_limits<float>::lowest(),
        0.1f,
    };
    {
        PreferenceStore store(file);
        for (std::size_t i = 0; i < std::size(cases); ++i) store.SetFloat(fmt::format("f{}", i), cases[i]);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store(file);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // The default 7.0 is none of the cases, so a value that was lost or read as another kind
        // shows up as a mismatch.
        const float read = store.GetFloat(fmt::format("f{}", i), 7.0f);
        // Bits are compared because float equality would mislead both ways: a NaN never equals
        // itself, and -0.0 equals 0.0.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(cases[i]))
            << "case " << i << ": wrote " << cases[i] << ", read " << read;
    }
}

TEST_F(PreferenceStoreTest, FloatsWrittenByEarlierVersionsStillRead) {
    // Earlier versions wrote every float as a REAL, which left a NaN as NULL.
    ASSERT_TRUE(RunSql(file, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                             "INSERT INTO prefs VALUES ('real', 1, 2.5), ('nan', 1, NULL), ('int', 0, 3);"));
    PreferenceStore store(file);
    EXPECT_EQ(store.GetFloat("real"), 2.5f);
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetInt("int"), 3);
    // Nothing was set aside, so the store took the hand-made table as its own.
    EXPECT_TRUE(FilesStartingWith("prefs.sqlite.").empty());
}

TEST_F(PreferenceStoreTest, DeleteAllThenSaveClearsTheFile) {
    {
        PreferenceStore store(file);
        store.SetInt("a", 1);
        store.Save();
        // The second Save has to carry both steps: remove "a", which is already in the file, and
        // keep "b", which was set after the wipe.
        store.DeleteAll();
        store.SetInt("b", 2);
        store.Save();
    }
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
}

TEST_F(PreferenceStoreTest, WhatWasSavedSurvivesAKillAndTheRestIsNotHalfWritten) {
    // The fork comes before any store exists, so no SQLite connection is carried from one process
    // into the other.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PreferenceStore store(file);
        for (int i = 0; i < 200; ++i) store.SetInt(fmt::format("k{}", i), i);
        store.Save();
        // These overwrites are never saved. In the parent's check, a leaked one would read as -1
        // and a lost key as -2, while key k7 should read 7.
        for (int i = 0; i < 200; ++i) store.SetInt(fmt::format("k{}", i), -1);
        ::kill(::getpid(), SIGKILL);
        // Reached only if the kill fails. Leaving this way skips destructors, so the child does
        // not remove the folder the parent still needs, and the parent's signal check then fails.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    PreferenceStore store(file);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(store.GetInt(fmt::format("k{}", i), -2), i);
}

// Enough one-key saves to fill the write-ahead log past its checkpoint mark twice over (each
// appends at least one page).
constexpr int kSavesPastTwoCheckpoints = 2 * PreferenceStore::CheckpointPages + 10;

TEST_F(PreferenceStoreTest, KilledWhileTheLogIsFoldedInKeepsEverySave) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PreferenceStore store(file);
        for (int i = 0; i < 50; ++i) store.SetString(fmt::format("k{}", i), std::string(200, 'a' + i % 26));
        for (int i = 1; i <= kSavesPastTwoCheckpoints; ++i) {
            store.SetInt("counter", i);
            // Exit code 3 tells a failed Save apart from the intended kill; the parent prints it
            // when the child was not ended by a signal.
            if (!store.Save()) _exit(3);
        }
        // The last checkpoint may be halfway.
        ::kill(::getpid(), SIGKILL);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit code " << WEXITSTATUS(status);
    PreferenceStore store(file);
    // The last Save returned true before the kill, so its value must be there, even if a
    // checkpoint was cut off midway.
    EXPECT_EQ(store.GetInt("counter"), kSavesPastTwoCheckpoints);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(store.GetString(fmt::format("k{}", i)), std::string(200, 'a' + i % 26));
    EXPECT_TRUE(FilesStartingWith("prefs.sqlite.").empty()) << "the file must not be taken for damaged";
}

TEST_F(PreferenceStoreTest, SaveNeverFoldsTheLogIntoTheFileOnTheCallersThread) {
    using Kind = Testing::RecordingVfs::Kind;
    const std::thread::id self = std::this_thread::get_id();
    // Built before the store and destroyed after it, so it is in place for the store's whole life.
    Testing::RecordingVfs vfs;
    {
        PreferenceStore store(file);
        store.SetInt("counter", 0);
        ASSERT_TRUE(store.Save());
        vfs.Clear();  // creating the file writes its first pages
        for (int i = 1; i <= kSavesPastTwoCheckpoints; ++i) {
            store.SetInt("counter", i);
            ASSERT_TRUE(store.Save());
        }
        EXPECT_EQ(vfs.CountOn(Kind::DatabaseWrite, self), 0) << "a checkpoint ran inside Save";
        EXPECT_EQ(vfs.CountOn(Kind::Sync, self), 0) << "Save waited for the disk";
        // The log is still folded in, elsewhere; a generous bound, only against a hang.
        for (int wait = 0; wait < 10000 && vfs.CountOff(Kind::DatabaseWrite, self) == 0; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Guards the zero counts above, which would also hold if the log were never folded in. The
        // wait gives up after 10000 sleeps of 1 ms, at least ten seconds.
        EXPECT_GT(vfs.CountOff(Kind::DatabaseWrite, self), 0) << "no checkpoint ran at all";
    }
    EXPECT_EQ(PreferenceStore(file).GetInt("counter"), kSavesPastTwoCheckpoints);
}

TEST_F(PreferenceStoreTest, DamagedFileIsSetAsideReportedOnceAndTheStoreStartsEmpty) {
    {
        std::ofstream out(file, std::ios::binary);
        out << "this is not a database, just some bytes that look nothing like one........";
    }
    // Starts before the store is built, because the damage is found and reported during opening.
    Testing::LogCapture log;
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("anything"));
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(log.Count("damaged"), 1);
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        aside += entry.path().filename().string().find("prefs.sqlite.damaged-") == 0;
    EXPECT_EQ(aside, 1);

    store.SetInt("fresh", 3);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(PreferenceStore(file).GetInt("fresh"), 3);
}

// Makes a saved store whose key index no longer matches its table: one key in the index is
// changed in place, in an order-keeping way, which a quick check does not notice.
void DamageTheKeyIndex(const std::filesystem::path& file) {
    {
        PreferenceStore store(file);
        for (int i = 0; i < 100; ++i) store.SetInt(fmt::format("key-{:03}", i), i);
        ASSERT_TRUE(store.Save());
    }  // the last connection's close folds the journal into the file
    // Read once the store is closed, so that the main file holds all the pages.
    std::string bytes = ReadAll(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    // This is the name SQLite itself gives the index behind the table's primary key.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'", -1,
                                 &query, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    const auto root = static_cast<std::size_t>(sqlite3_column_int(query, 0));
    sqlite3_finalize(query);
    sqlite3_close(db);
    // The SQLite header keeps the page size as two big-endian bytes at offset 16: 0x10 and 0x00
    // give 4096.
    const std::size_t pageSize = static_cast<std::size_t>(static_cast<unsigned char>(bytes[16])) << 8 |
                                 static_cast<unsigned char>(bytes[17]);
    // Pages are numbered from 1, so with 4096-byte pages root page 3 starts at byte 8192.
    const std::size_t page = (root - 1) * pageSize;
    // The key's text is stored in the table as well, so the search starts at the index page. A
    // miss gives npos, which the check below rejects too.
    const std::size_t at = bytes.find("key-050", page);
    ASSERT_LT(at, page + pageSize) << "the key is not on the index's page";
    // Offset 6 is the last of the key's seven characters. Replacing one byte by another keeps
    // lengths and layout intact, so only the match with the table breaks.
    bytes[at + 6] = '/';  // "key-05/" still sorts between "key-049" and "key-051"
    WriteAll(file, bytes);
}

TEST_F(PreferenceStoreTest, FilesThatAreDamagedOrNotThisStoreAreSetAsideUntouchedBeforeAnyWrite) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* aside;   // the prefix of the name the file is moved to
        const char* logged;  // in the one line that reports it
    };
    const Case cases[] = {
        // SQLite itself would take a file shorter than its header for an empty database.
        {"one byte", [](const auto& f) { WriteAll(f, "x"); }, "prefs.sqlite.damaged-", "is damaged"},
        {"two bytes", [](const auto& f) { WriteAll(f, "ab"); }, "prefs.sqlite.damaged-", "is damaged"},
        {"an index that no longer matches its table", DamageTheKeyIndex, "prefs.sqlite.damaged-", "is damaged"},
        {"another program's database",
         [](const auto& f) { ASSERT_TRUE(RunSql(f, "CREATE TABLE users (name TEXT); INSERT INTO users VALUES ('a');")); },
         "prefs.sqlite.foreign-", "is not a preference store"},
        {"a prefs table of another shape",
         [](const auto& f) { ASSERT_TRUE(RunSql(f, "CREATE TABLE prefs (id INTEGER, data BLOB);")); },
         "prefs.sqlite.foreign-", "is not a preference store"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the folder between cases; files set aside by an earlier case would otherwise
        // spoil the counts below.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        c.make(file);
        // A fatal assertion inside a helper or lambda leaves only that function, so the test has
        // to stop itself here.
        if (::testing::Test::HasFatalFailure()) return;
        const std::string original = ReadAll(file);

        Testing::LogCapture log;
        {
            PreferenceStore store(file);
            EXPECT_TRUE(store.IsPersistent());
            // The file with the broken index did hold this key, so its absence shows that the
            // store starts empty and salvages nothing.
            EXPECT_FALSE(store.HasKey("key-000"));
            EXPECT_EQ(log.Count(c.logged), 1);
            store.SetInt("fresh", 3);
            EXPECT_TRUE(store.Save());
        }
        const auto aside = FilesStartingWith(c.aside);
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadAll(aside[0]), original) << "the file set aside must be the file as it was";
        EXPECT_EQ(PreferenceStore(file).GetInt("fresh"), 3);
        // Counted after the reopening above: had the new file been rejected as well, there would
        // be two.
        EXPECT_EQ(FilesStartingWith("prefs.sqlite.").size(), 1u) << "the new file is sound";
    }
}

TEST_F(PreferenceStoreTest, UnwritableFolderFallsBackToMemoryAndSaveReportsFailure) {
    Testing::LogCapture log;
    // The parent folders do not exist, so SQLite cannot create the file.
    PreferenceStore store(dir.Path() / "no" / "such" / "folder" / "prefs.sqlite");
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("k", 1);
    EXPECT_EQ(store.GetInt("k"), 1);
    // The value stays readable in memory, yet Save must return false so that callers know nothing
    // reached the disk.
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("memory only"));
}

}  // namespace
