/*
 * Runs the desktop plug-in against a temporary data folder and checks the messages that reach a
 * recorder component on the object "receiver". A test writes the settings file, makes a call,
 * steps the engine and then reads the recorder, because an answer arrives on a later frame than
 * its call. Ids made by the plug-in are checked twice: in the answer, and in the settings file
 * that a later plug-in object reads back. The last test builds its own engine with default
 * options, so made ids can live in memory alone.
 */
#include "platform/GaidGetterPlugin/DesktopIdentifierPlugin.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/json/Json.h"
#include "tests/platform/GaidGetterPlugin/AnswerRecorder.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

namespace Plugin = Platform::GaidGetterPlugin;
using Testing::AnswerRecorder;

class DesktopIdentifierPluginTest : public ::testing::Test {
protected:
    // Runs while the fixture's members are still being initialised, so it is static and gets the
    // folder as an argument.
    static Testing::EngineHarness::Options WithData(const std::filesystem::path& dir) {
        Testing::EngineHarness::Options options;
        options.dataDir = dir;
        return options;
    }

    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before the next plug-in call.
    void WriteSettings(const std::string& text) {
        std::ofstream(data.Path() / Plugin::DesktopIdentifierPlugin::FileName) << text;
    }
    // Returns the raw text, so a test can also compare a file that is not valid JSON. A missing
    // file gives an empty string.
    std::string ReadSettings() const {
        std::ifstream in(data.Path() / Plugin::DesktopIdentifierPlugin::FileName);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Asks one call and returns its one answer, after stepping a few frames.
    template <class Call>
    AnswerRecorder::Answer AnswerOf(Call call) {
        // The old count is the index of the new answer. Three frames are stepped, though one is
        // enough for an answer, so that a duplicate would be counted too. With no answer the
        // expectation fails but the test goes on, and the empty Answer keeps the caller from
        // reading past the end.
        const std::size_t before = recorder.answers.size();
        call();
        engine.StepFrames(3);
        EXPECT_EQ(recorder.answers.size(), before + 1) << "exactly one answer per call";
        return recorder.answers.size() > before ? recorder.answers[before] : AnswerRecorder::Answer{};
    }
    AnswerRecorder::Answer Gaid() { return AnswerOf([&] { plugin.GetGaid(activity, "receiver"); }); }
    AnswerRecorder::Answer AppSetId() { return AnswerOf([&] { plugin.GetAppSetId(activity, "receiver"); }); }
    AnswerRecorder::Answer Value(const std::string& key) {
        return AnswerOf([&] { plugin.GetValue(activity, "receiver", key); });
    }

    // The order of these members matters: the engine needs the folder's path, and the recorder
    // needs the engine's scene. Destruction runs backwards, so the engine goes before its folder.
    Testing::TempDir data;
    Testing::EngineHarness engine{WithData(data.Path())};
    AnswerRecorder& recorder = engine.Scene().CreateObject("receiver").AddComponent<AnswerRecorder>();
    Plugin::AndroidActivity activity{"test"};
    Plugin::DesktopIdentifierPlugin plugin;
};

TEST_F(DesktopIdentifierPluginTest, AnswersEachCallOnceOnTheNextFrameFromTheSettingsFile) {
    WriteSettings(R"({"rewardsAppUserId": "user-7", "advertisingId": "ad-7", "appSetId": "set-7"})");
    const std::int64_t asked = Engine::Time::FrameCount();
    plugin.GetValue(activity, "receiver", Plugin::RewardsUserIdKey);
    plugin.GetGaid(activity, "receiver");
    plugin.GetAppSetId(activity, "receiver");
    EXPECT_TRUE(recorder.answers.empty()) << "never inside the call";

    // More frames than needed, so a second answer to one call would break the count. The frame
    // check below still demands that each came on the first of them.
    engine.StepFrames(5);
    ASSERT_EQ(recorder.answers.size(), 3u);
    const std::pair<const char*, const char*> expected[] = {
        {"SubmitKindralData", "user-7"}, {"SubmitGaid", "ad-7"}, {"SubmitAppSetId", "set-7"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(recorder.answers[i].method, expected[i].first);
        EXPECT_EQ(recorder.answers[i].argument, expected[i].second);
        EXPECT_EQ(recorder.answers[i].frame, asked + 1);
    }
}

TEST_F(DesktopIdentifierPluginTest, WithoutTheRewardsAppTheUserIdIsAnError) {
    WriteSettings(R"({"advertisingId": "ad-7"})");
    EXPECT_EQ(Value(Plugin::RewardsUserIdKey).method, "SubmitKindralError");
    WriteSettings(R"({"rewardsAppUserId": "user-7"})");
    EXPECT_EQ(Value("key.other").method, "SubmitKindralError") << "the rewards app shares only the user id";
    EXPECT_EQ(Value(Plugin::RewardsUserIdKey).argument, "user-7") << "the file is read at every call";
}

TEST_F(DesktopIdentifierPluginTest, MakesMissingIdsOnceAndKeepsThemForTheInstall) {
    // No settings file exists yet, so both ids are missing and these calls make them.
    const std::string gaid = Gaid().argument;
    const std::string appSetId = AppSetId().argument;
    // The form of a random (version 4) UUID: the third group starts with 4 and the fourth with 8,
    // 9, a or b.
    const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(gaid, uuid)) << gaid;
    EXPECT_TRUE(std::regex_match(appSetId, uuid)) << appSetId;
    EXPECT_NE(gaid, appSetId);
    EXPECT_EQ(Gaid().argument, gaid);

    // A later run (a new plug-in object) reads them back from the data folder.
    Plugin::DesktopIdentifierPlugin later;
    // Both plug-ins answer to the same recorder, which already holds three answers from the first
    // one.
    recorder.answers.clear();
    later.GetGaid(activity, "receiver");
    later.GetAppSetId(activity, "receiver");
    engine.Step();
    ASSERT_EQ(recorder.answers.size(), 2u);
    EXPECT_EQ(recorder.answers[0].argument, gaid);
    EXPECT_EQ(recorder.answers[1].argument, appSetId);
    const auto saved = Engine::Json::parse(ReadSettings());
    EXPECT_EQ(saved.value("advertisingId", ""), gaid);
    EXPECT_FALSE(saved.contains("rewardsAppUserId")) << "the rewards app stays not installed";
}

TEST_F(DesktopIdentifierPluginTest, AConfiguredLimitedTrackingIdIsAnsweredAsItStands) {
    WriteSettings(R"({"advertisingId": "00000000-0000-0000-0000-000000000000", "other": 1})");
    EXPECT_EQ(Gaid().argument, "00000000-0000-0000-0000-000000000000");
    // Called for its side effect: the file has no appSetId, so one is made and the file is written
    // again.
    AppSetId();
    const auto saved = Engine::Json::parse(ReadSettings());
    EXPECT_EQ(saved.value("other", 0), 1) << "writing a made id keeps the other members";
    EXPECT_TRUE(saved.contains("appSetId"));
}

TEST_F(DesktopIdentifierPluginTest, LeavesABrokenFileAloneAndStillAnswers) {
    Testing::LogCapture log;
    // The text breaks off after a comma, so it does not parse, although the user id is readable in
    // it.
    WriteSettings(R"({"rewardsAppUserId": "user-7", )");
    const std::string gaid = Gaid().argument;
    EXPECT_FALSE(gaid.empty());
    EXPECT_EQ(Gaid().argument, gaid) << "made once for the run";
    EXPECT_EQ(Value(Plugin::RewardsUserIdKey).method, "SubmitKindralError");
    EXPECT_EQ(ReadSettings(), R"({"rewardsAppUserId": "user-7", )");
    EXPECT_TRUE(log.Contains("IdentifierPlugin.json"));
    // The log may name the file, but neither the made id nor the file's content may appear in it.
    EXPECT_EQ(log.All().find(gaid), std::string::npos);
    EXPECT_EQ(log.All().find("user-7"), std::string::npos);
}

TEST(DesktopIdentifierPlugin, WithoutADataFolderKeepsMadeIdsInMemory) {
    Testing::EngineHarness engine;
    auto& recorder = engine.Scene().CreateObject("receiver").AddComponent<AnswerRecorder>();
    Plugin::DesktopIdentifierPlugin plugin;
    plugin.GetGaid({"test"}, "receiver");
    // Asked before any frame has passed, so the second call must find the id that the first one
    // made.
    plugin.GetGaid({"test"}, "receiver");
    engine.Step();
    ASSERT_EQ(recorder.answers.size(), 2u);
    EXPECT_FALSE(recorder.answers[0].argument.empty());
    EXPECT_EQ(recorder.answers[0].argument, recorder.answers[1].argument);
}

}  // namespace
