/*
 * Checks the text that the editor analytics back end writes to the log. A table pairs each
 * operation with its expected message, and one back end runs through all of them while a fresh log
 * capture surrounds each call. Init and the user id are checked last, where the identifiers must
 * not appear.
 */
#include "sdk/Analytics/Backends/AnalyticsBackendEditor.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using MorvaneSDK::Analytics::AnalyticsBackendEditor;
using MorvaneSDK::Analytics::Difficulty;

TEST(AnalyticsBackendEditor, PrintsOneGreenLinePerOperationWithIdentifiersRedacted) {
    Testing::EngineHarness engine;
    // The two strings are the identifiers looked for at the end; 42 and 7 come back in Init's line
    // as the previous session's length and the session count.
    AnalyticsBackendEditor backend("session-aaaa", "session-bbbb", 42, 7);
    using B = AnalyticsBackendEditor;
    // The rows fix the differences in format. Progression parts skip empty ones ("a", "", "c"
    // gives a,c), while a design event keeps its empty places (shop,,,). Game events leave out a
    // time of 0 but print 61, and a difficulty outside the enum appears as its number, 9.
    const struct {
        std::function<void(B&)> call;
        const char* message;
    } cases[] = {
        {[](B& b) { b.GameLoaded(); }, "[GameLoaded]"},
        {[](B& b) { b.UIClick("Play"); }, "[UIClick] Play"},
        {[](B& b) { b.TutorialStepStart("1", Difficulty::Easy); }, "[TutorialStepActivated][stepName: 1][difficulty: Easy]"},
        {[](B& b) { b.TutorialSkipped("2", Difficulty::None, 9); },
         "[TutorialStepSkipped][stepName: 2][difficulty: None][timeSpendInSec: 9]"},
        {[](B& b) { b.CustomProgressionStart("a", "", "c"); }, "[CustomProgressionStart][a,c]"},
        {[](B& b) { b.CustomProgressionFail("", "b", ""); }, "[CustomProgressionFail][b]"},
        {[](B& b) { b.CustomDesignEvent("shop", "", "", ""); }, "[CustomDesignEvent][shop,,,]"},
        {[](B& b) { b.LevelComplete(3, true, 50, 2); }, "[LevelComplete][levelIdx: 3 isBoss: True score: 50 stars: 2]"},
        {[](B& b) { b.GameFail(5, false, 2, Difficulty::Hard, 0); },
         "[GameFail][score: 5 isHighScore: False totalGamesPlayed: 2 difficulty: Hard]"},
        {[](B& b) { b.GameFail(5, false, 2, Difficulty::Hard, 61); },
         "[GameFail][score: 5 isHighScore: False totalGamesPlayed: 2 difficulty: Hard timeSpendInSec: 61]"},
        {[](B& b) { b.GameComplete(9, true, 4, Difficulty::Expert, 0); },
         "[GameComplete][score: 9 isHighScore: True totalGamesPlayed: 4 difficulty: Expert]"},
        {[](B& b) { b.GameComplete(9, true, 4, Difficulty::Expert, 30); },
         "[GameComplete][score: 9 isHighScore: True totalGamesPlayed: 4 difficulty: Expert timeSpendInSec: 30]"},
        {[](B& b) { b.GameStart(1, static_cast<Difficulty>(9)); }, "[GameStart][totalGamesPlayed: 1 difficulty: 9]"},
        {[](B& b) { b.CustomEventInt("coins", 12); }, "[coins][value:12]"},
        {[](B& b) { b.CustomEventString("skin", "red"); }, "[skin][value:red]"},
        {[](B& b) { b.CurrencySpent("coins", 3, "shop"); }, "[CurrencySpent][type: coins, num: 3, reason: shop]"},
        {[](B& b) { b.SetUserProperty("dynamic_ads", "true"); }, "[SetUserProperty] name: dynamic_ads true"},
        {[](B& b) { b.ScreenOpened("Shop"); }, "[ScreenOpened] name: Shop"},
    };
    for (const auto& c : cases) {
        // A new capture per row keeps the count of one line meaningful: lines from earlier rows
        // are not in it.
        Testing::LogCapture log;
        c.call(backend);
        // Has to be an ASSERT, because the next check reads the first line and there may be none.
        ASSERT_EQ(log.Lines().size(), 1u) << c.message;
        EXPECT_EQ(log.Lines()[0].second,
                  std::string("<color=green>[AnalyticsBackendEditor][Event]") + c.message + "</color>");
    }

    Testing::LogCapture log;
    backend.Init();
    backend.SetKRUserId("kr-user-3");
    EXPECT_TRUE(log.Contains("PrevSessionLength: 42 TotalSessionsCount: 7"));
    EXPECT_TRUE(log.Contains("[SetUserProperty] userId: "));
    // The user id line must show its label, checked above, but none of the three values in any
    // captured line.
    for (const char* id : {"session-aaaa", "session-bbbb", "kr-user-3"}) EXPECT_FALSE(log.Contains(id)) << id;
}

}  // namespace
