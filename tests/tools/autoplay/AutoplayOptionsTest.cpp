/*
 * Checks how the autoplay command line becomes options, through ParseAutoplayOptions alone and
 * without starting a game. Each test runs a table of argument lists; the parser reports trouble as
 * a text in error, where an empty text means success. SCOPED_TRACE adds the arguments to a
 * failure, since the rows share the same checks.
 */
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/autoplay/AutoplayOptions.h"

namespace {

using Autoplay::ParseAutoplayOptions;

TEST(AutoplayOptions, AFrameCountLiftsTheTurnLimitUnlessTurnsAreGiven) {
    struct Case {
        std::vector<std::string> args;
        int turnLimit;
        long long frames;
    };
    // With neither flag the limit is 10 turns. A positive frame count lifts it to the largest int,
    // while zero frames count as not given. An explicit "--turns 0" is kept as 0 and not mistaken
    // for a missing flag, and the order of the two flags does not matter.
    const Case cases[] = {
        {{}, 10, 0},
        {{"--turns", "3"}, 3, 0},
        {{"--frames", "100000"}, std::numeric_limits<int>::max(), 100000},
        {{"--frames", "100000", "--turns", "5"}, 5, 100000},
        {{"--turns", "0", "--frames", "50"}, 0, 50},
        {{"--frames", "0"}, 10, 0},
    };
    for (const Case& c : cases) {
        const auto parsed = ParseAutoplayOptions(c.args);
        SCOPED_TRACE(::testing::PrintToString(c.args));
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.options.TurnLimit(), c.turnLimit);
        EXPECT_EQ(parsed.options.frames, c.frames);
    }
}

TEST(AutoplayOptions, RefusesBadNumbersWithTheFlagInTheMessage) {
    // A missing value, a negative one, a word and a number with trailing letters are each refused;
    // "10x" is not read as 10.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames"}, {"--frames", "-1"}, {"--frames", "many"}, {"--frames", "10x"}, {"--turns", "-2"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const auto parsed = ParseAutoplayOptions(args);
        // An empty error fails here too, because the flag is not found in it.
        EXPECT_NE(parsed.error.find(args[0]), std::string::npos) << parsed.error;
    }
}

TEST(AutoplayOptions, TheChanceShareIsAPercentAndNoneUnlessGiven) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        int share;
    };
    // Both ends of the range are allowed: 100 passes and 101 is the first value refused above it.
    const Case cases[] = {
        {{}, true, 0},
        {{"--accept-chances", "0"}, true, 0},
        {{"--accept-chances", "35"}, true, 35},
        {{"--accept-chances", "100"}, true, 100},
        {{"--accept-chances", "101"}, false, 0},
        {{"--accept-chances", "-1"}, false, 0},
        {{"--accept-chances", "half"}, false, 0},
        {{"--accept-chances"}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto parsed = ParseAutoplayOptions(c.args);
        // For refused rows only the message is checked, so their share of 0 is a filler.
        if (!c.ok) {
            EXPECT_NE(parsed.error.find("--accept-chances"), std::string::npos) << parsed.error;
            continue;
        }
        ASSERT_EQ(parsed.error, "");
        EXPECT_EQ(parsed.options.ChanceShare(), c.share);
    }
}

TEST(AutoplayOptions, ThePlatformIsOffUnlessAskedAndTakesNoValue) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
        bool withPlatform;
        int turns;
    };
    // In the "yes" row the flag has already taken effect when the next argument is refused, so
    // withPlatform is true beside an error. "--with-platform=1" is unknown as a whole and leaves
    // it false.
    const Case cases[] = {
        {{}, "", false, 10},
        {{"--with-platform"}, "", true, 10},
        {{"--turns", "20", "--with-platform", "--accept-chances", "60"}, "", true, 20},
        // A value after it is an argument of its own.
        {{"--with-platform", "yes"}, "unknown argument yes", true, 10},
        {{"--with-platform=1"}, "unknown argument --with-platform=1", false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const auto parsed = ParseAutoplayOptions(c.args);
        EXPECT_EQ(parsed.error, c.error);
        EXPECT_EQ(parsed.options.withPlatform, c.withPlatform);
        if (c.error.empty()) {
            EXPECT_EQ(parsed.options.TurnLimit(), c.turns);
        }
    }
}

}  // namespace
