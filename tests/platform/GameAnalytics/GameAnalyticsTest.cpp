/*
 * Checks the desktop SDK by reading back the log file in its data folder, and the scripted SDK by
 * its list of calls. The desktop SDK writes one JSON object per line, in call order, to a file it
 * shares with the app services analytics. It takes events only after Initialize has succeeded,
 * which needs both keys. The scripted SDK puts itself behind the static GameAnalytics calls for as
 * long as it lives.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/json/Json.h"
#include "platform/AnalyticsLog/AnalyticsLog.h"
#include "platform/AppServices/Analytics.h"
#include "platform/GameAnalytics/DesktopGameAnalytics.h"
#include "platform/GameAnalytics/GameAnalytics.h"
#include "platform/GameAnalytics/ScriptedGameAnalytics.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Platform::GameAnalytics;
using Platform::AnalyticsLog;

// Each line has to be a complete JSON document by itself. A missing file gives an empty list.
std::vector<Engine::Json> JsonLines(const std::filesystem::path& file) {
    std::vector<Engine::Json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(Engine::Json::parse(line));
    return lines;
}

// Keeps the text unparsed, so a search finds a value wherever it stands, in a member name as well
// as in a value.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Both keys are filled, as a start requires, and distinctive enough to be searched for in the
// output.
const GameAnalyticsSettings Keys{"game-key-4f1c", "secret-key-9a7e"};

TEST(DesktopGameAnalytics, WritesEachCallAsOneTaggedLineOfTheSharedLogBesideTheAppServicesSdk) {
    Testing::TempDir data;
    Testing::EngineHarness engine({.dataDir = data.Path()});
    Testing::LogCapture log;
    DesktopGameAnalytics sdk(Keys);
    // Writes no line of its own; the version turns up as "build" in the start line.
    sdk.SetBuildAllPlatforms("1.2.3");
    sdk.SetCustomDimension(1, "whales");
    sdk.SetAdvertisingIdTracking(false);
    sdk.SetAdvertisingIdTracking(false);
    sdk.Initialize();
    sdk.SubscribeMediationImpressions();
    // Goes through the other SDK into the same file, so its line must land between the lines
    // around it, at index 3.
    Platform::AppServices::Analytics::LogEvent("vpn_found");
    sdk.NewDesignEvent("UIClick", CustomFields{{"ui_name", std::string("Play")}, {"count", std::int64_t{2}}}, false);
    sdk.NewDesignEvent("GameLoadEnded", std::nullopt, false);
    sdk.NewProgressionEvent(GAProgressionStatus::Complete, "Tutorial_2_1sec", "", "");
    sdk.NewResourceEvent(GAResourceFlowType::Sink, "coins", 25.0f, "skin", "red");
    sdk.SetExternalUserId("kr-user-77");
    sdk.SetAdvertisingIdTracking(true);

    EXPECT_TRUE(sdk.IsInitialized());
    EXPECT_TRUE(sdk.IsSubscribedToMediationImpressions());
    EXPECT_TRUE(sdk.IsAdvertisingIdTracking());
    EXPECT_EQ(sdk.CustomDimension(1), "whales");
    const auto lines = JsonLines(data.Path() / AnalyticsLog::FileName);
    // Thirteen calls give ten lines: the build version, the repeated tracking switch and the
    // subscription write none. The test stops here on a mismatch, because the loop below indexes a
    // table of ten.
    ASSERT_EQ(lines.size(), 10u);
    const struct {
        const char* sink;
        const char* kind;
    } expected[] = {{"game_analytics", "custom_dimension"},
                    {"game_analytics", "advertising_id_tracking"},  // a repeated switch is not written again
                    {"game_analytics", "start"},
                    {"app_services", "event"},
                    {"game_analytics", "design"},
                    {"game_analytics", "design"},
                    {"game_analytics", "progression"},
                    {"game_analytics", "resource"},
                    {"game_analytics", "external_user_id"},
                    {"game_analytics", "advertising_id_tracking"}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i]["sink"], expected[i].sink) << i;
        EXPECT_EQ(lines[i]["kind"], expected[i].kind) << i;
        EXPECT_TRUE(lines[i].contains("time")) << i;
    }
    EXPECT_EQ(lines[2]["build"], "1.2.3");
    // Compared as parsed JSON, so the order of members does not matter, but count must be a number
    // and not the text "2".
    EXPECT_EQ(lines[4]["fields"], Engine::Json::parse(R"({"ui_name":"Play","count":2})"));
    EXPECT_FALSE(lines[5].contains("fields")) << "an event without fields has none";
    EXPECT_EQ(lines[6]["status"], "Complete");
    EXPECT_EQ(lines[6]["progression01"], "Tutorial_2_1sec");
    EXPECT_EQ(lines[7]["flow"], "Sink");
    EXPECT_EQ(lines[7]["amount"], 25.0);
    // A SHA-256 digest is 64 hexadecimal digits. The user id goes out only in this form, as the
    // search for the plain id below confirms.
    EXPECT_EQ(lines[8]["sha256"].get<std::string>().size(), 64u);
    EXPECT_TRUE(lines[9]["enabled"].get<bool>());

    // Joins the analytics file and the captured log, so one search covers both places where a key
    // or the user id could leak.
    const std::string all = FileText(data.Path() / AnalyticsLog::FileName) + log.All();
    for (const char* secret : {"game-key-4f1c", "secret-key-9a7e", "kr-user-77"})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
}

TEST(DesktopGameAnalytics, WithoutBothKeysItDoesNotStartAndDropsEventsAsBeforeInitialize) {
    Testing::TempDir data;
    Testing::EngineHarness engine({.dataDir = data.Path()});
    Testing::LogCapture log;
    // This one has both keys but is never initialised, so the drop comes from the missing call
    // alone.
    DesktopGameAnalytics early(Keys);
    early.NewDesignEvent("GameLoad", std::nullopt, false);
    EXPECT_TRUE(log.Contains("design event 'GameLoad' dropped: the SDK is not started"));

    // One key is empty in each round, which shows that either one alone is not enough.
    for (const GameAnalyticsSettings& settings : {GameAnalyticsSettings{"", "secret"}, GameAnalyticsSettings{"game", ""}}) {
        DesktopGameAnalytics sdk(settings);
        sdk.Initialize();
        EXPECT_FALSE(sdk.IsInitialized());
        sdk.NewProgressionEvent(GAProgressionStatus::Start, "Game_1", "", "");
    }
    // One message for each of the two failed Initialize calls; the events dropped after them add
    // none.
    EXPECT_EQ(log.Count("no game key or secret key in the settings"), 2);
    // Dropped events must not even create the file.
    EXPECT_FALSE(std::filesystem::exists(data.Path() / AnalyticsLog::FileName));
}

TEST(ScriptedGameAnalytics, StandsInForTheSdkWhileItLivesAndKeepsEveryCallInOrder) {
    Testing::EngineHarness engine;
    {
        ScriptedGameAnalytics sdk;
        EXPECT_EQ(&GameAnalytics::Sdk(), &sdk);
        GameAnalytics::Initialize();
        // A monostate is a field without a value. It is kept and shown as null rather than left
        // out.
        GameAnalytics::NewDesignEvent("UIClick", CustomFields{{"ui_name", std::string("Shop")}, {"gone", std::monostate{}}});
        // The empty second and third parts still leave their separators, hence "Game_Easy_3||".
        GameAnalytics::NewProgressionEvent(GAProgressionStatus::Fail, "Game_Easy_3", "", "");
        GameAnalytics::SetCustomDimension02("b");
        GameAnalytics::SetAdvertisingIdTracking(false);
        EXPECT_EQ(sdk.Calls(), (std::vector<std::string>{"initialize", "design UIClick {ui_name=Shop, gone=null}",
                                                         "progression Fail Game_Easy_3||", "dimension2 b",
                                                         "advertising_id_tracking off"}));
    }
    // The cast gives null for any other kind of SDK, so this checks the type and not only that one
    // is set.
    EXPECT_NE(dynamic_cast<DesktopGameAnalytics*>(&GameAnalytics::Sdk()), nullptr) << "the desktop SDK is back";
}

}  // namespace
