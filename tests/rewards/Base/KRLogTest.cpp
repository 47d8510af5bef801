/*
 * Checks the text and level of KRLog's lines, and the small helpers of KRExtensions for time
 * conversion and object activation. The log takes its date from the engine's clock, so the harness
 * fixes the start time and the local offset.
 */
#include "rewards/Base/KRLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "rewards/Base/KRExtensions.h"
#include "rewards/Base/KR_LogTags.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using Kindral::Utils::KR_LogTags;
using Kindral::Utils::KRExtensions;
using Kindral::Utils::KRLog;

TEST(KRLog, LinesCarryTheShortLocalDateTheTagAndTheMessage) {
    Testing::EngineHarness::Options options;
    // 23:30 UTC plus two hours is 01:30 on 5 March, so a line dated in UTC would show 3/4/2026.
    // Month and day carry no leading zero.
    options.utcStart = *Engine::DateTime::FromCivil(2026, 3, 4, 23, 30, 0);
    options.localOffsetHours = 2.0;  // already the 5th locally
    Testing::EngineHarness engine(options);
    EXPECT_EQ(KRLog::Format("M", KR_LogTags::Experiments), "3/5/2026--Experiments-- M");
    // An empty tag also takes its trailing "--" along, so no empty field is left.
    EXPECT_EQ(KRLog::Format("M", ""), "3/5/2026-- M");

    Testing::LogCapture log;
    KRLog::Log("a", KR_LogTags::Infrastructure);
    KRLog::Warning("b", KR_LogTags::Backend);
    KRLog::Error("c", KR_LogTags::Advertising);
    // Takes no tag argument and supplies "Report" itself.
    KRLog::Report("d");
    ASSERT_EQ(log.Lines().size(), 4u);
    EXPECT_EQ(log.Lines()[0].first, Engine::LogLevel::Info);
    EXPECT_EQ(log.Lines()[1].first, Engine::LogLevel::Warning);
    EXPECT_EQ(log.Lines()[2].first, Engine::LogLevel::Error);
    EXPECT_NE(log.Lines()[3].second.find("3/5/2026--Report-- d"), std::string::npos);
}

TEST(KRExtensions, MillisecondsAreTruncatedTowardZeroAndStayInRange) {
    // -1.9999 s is -1999.9 ms and becomes -1999, where rounding down would give -2000. Values
    // beyond int stop at its limits and NaN gives 0; these need handling before the cast, which is
    // undefined in C++ for a float that does not fit.
    const struct {
        float seconds;
        int ms;
    } cases[] = {
        {1.2345f, 1234},
        {-1.9999f, -1999},
        {0.0009f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {1e12f, std::numeric_limits<int>::max()},
        {-1e12f, std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(KRExtensions::ToMilliseconds(c.seconds), c.ms) << c.seconds;
    EXPECT_FLOAT_EQ(KRExtensions::ToSeconds(1500), 1.5f);
    EXPECT_FLOAT_EQ(KRExtensions::ToSeconds(-20), -0.02f);
}

TEST(KRExtensions, AssureEnableSetsTheObjectsOwnFlagOnly) {
    Testing::EngineHarness engine;
    Engine::GameObject& parent = engine.Scene().CreateObject("Parent");
    Engine::GameObject& view = engine.Scene().CreateObject("View", &parent.transform());
    parent.SetActive(false);
    // Returns the object it was given, and null for null, so a call can stand inside an
    // expression.
    EXPECT_EQ(KRExtensions::AssureEnable(&view, false), &view);
    EXPECT_FALSE(view.ActiveSelf());
    EXPECT_TRUE(parent.ActiveSelf() == false);
    KRExtensions::AssureEnable(&view, true);
    // The view's own flag is on, yet it stays inactive in the hierarchy because its parent is off.
    EXPECT_TRUE(view.ActiveSelf());
    EXPECT_FALSE(view.ActiveInHierarchy()) << "the parent's flag is left alone";
    EXPECT_EQ(KRExtensions::AssureEnable(static_cast<Engine::GameObject*>(nullptr), true), nullptr);
}

}  // namespace
