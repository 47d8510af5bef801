#include <csignal>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/prefs/PreferenceStore.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::PreferenceStore;

class PreferenceStoreTest : public ::testing::Test {
protected:
    Testing::TempDir dir;
    std::filesystem::path file = dir.Path() / "prefs.sqlite";
};

TEST_F(PreferenceStoreTest, KeepsTypedValuesAndReadsOtherKindsAsTheDefault) {
    PreferenceStore store;
    store.SetInt("i", 5);
    store.SetFloat("f", 1.5f);
    store.SetString("s", "text");
    EXPECT_EQ(store.GetInt("i"), 5);
    EXPECT_FLOAT_EQ(store.GetFloat("f"), 1.5f);
    EXPECT_EQ(store.GetString("s"), "text");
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
        store.SetString("text", std::string("with\0nul", 8));
        store.SetFloat("f", 0.1f);
        EXPECT_TRUE(store.Save());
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
    EXPECT_FALSE(PreferenceStore(file).HasKey("saved"));
}

TEST_F(PreferenceStoreTest, DeleteAllThenSaveClearsTheFile) {
    {
        PreferenceStore store(file);
        store.SetInt("a", 1);
        store.Save();
        store.DeleteAll();
        store.SetInt("b", 2);
        store.Save();
    }
    PreferenceStore store(file);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("b"), 2);
}

TEST_F(PreferenceStoreTest, WhatWasSavedSurvivesAKillAndTheRestIsNotHalfWritten) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        PreferenceStore store(file);
        for (int i = 0; i < 200; ++i) store.SetInt("k" + std::to_string(i), i);
        store.Save();
        for (int i = 0; i < 200; ++i) store.SetInt("k" + std::to_string(i), -1);
        ::kill(::getpid(), SIGKILL);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    PreferenceStore store(file);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(store.GetInt("k" + std::to_string(i), -2), i);
}

TEST_F(PreferenceStoreTest, DamagedFileIsSetAsideReportedOnceAndTheStoreStartsEmpty) {
    {
        std::ofstream out(file, std::ios::binary);
        out << "this is not a database, just some bytes that look nothing like one........";
    }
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

TEST_F(PreferenceStoreTest, UnwritableFolderFallsBackToMemoryAndSaveReportsFailure) {
    Testing::LogCapture log;
    PreferenceStore store(dir.Path() / "no" / "such" / "folder" / "prefs.sqlite");
    EXPECT_FALSE(store.IsPersistent());
    store.SetInt("k", 1);
    EXPECT_EQ(store.GetInt("k"), 1);
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(log.Contains("memory only"));
}

}  // namespace
