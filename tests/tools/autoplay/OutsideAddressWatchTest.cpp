/*
 * Checks the watch that picks addresses outside the machine out of log lines. The first test feeds
 * lines straight to the static OutsideAddresses; the second logs through the engine's log while a
 * watch object lives and reads its count and examples.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "tools/autoplay/OutsideAddressWatch.h"

namespace {

using Autoplay::OutsideAddressWatch;

TEST(OutsideAddressWatch, NamesEveryHostOffTheMachineAndNoLoopbackOne) {
    struct Case {
        const char* line;
        std::vector<std::string> hosts;
    };
    const Case cases[] = {
        {"HTTP GET http://127.0.0.1:4711/webhooks/game-score: status 500", {}},
        {"HTTP GET https://localhost/x and http://[::1]:80/y", {}},
        {"HTTP GET https://api.kindral.example/games/android/status: connection failed", {"api.kindral.example"}},
        {"two: http://127.0.0.2/a then https://storage.vestrel.example?q=1 and http://8.8.8.8",
         {"storage.vestrel.example", "8.8.8.8"}},
        // A host that only starts like loopback is not loopback; other schemes are no requests.
        {"http://127.0.0.1.evil.example/ ftp://files.example/ mailto:support@kindral.example", {"127.0.0.1.evil.example"}},
        {"no address at all", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(OutsideAddressWatch::OutsideAddresses(c.line), c.hosts);
    }
}

TEST(OutsideAddressWatch, CountsTheLogLinesWhileItLives) {
    // Keeps the warnings off the console; the watch receives them all the same.
    Engine::Log::SetConsole(false);
    {
        OutsideAddressWatch watch;
        Engine::Log::Warning("HTTP GET http://127.0.0.1:1/config: status 503");
        Engine::Log::Warning("HTTP GET https://users.kindral.example/x: time-out after 10 s");
        // Two lines were logged, but the loopback one does not count.
        EXPECT_EQ(watch.Count(), 1);
        ASSERT_EQ(watch.Examples().size(), 1u);
        EXPECT_NE(watch.Examples()[0].find("users.kindral.example"), std::string::npos);
    }
    // Gone, it reads nothing more (and the log does not call into it).
    Engine::Log::Warning("HTTP GET https://users.kindral.example/x: time-out after 10 s");
    Engine::Log::SetConsole(true);
}

}  // namespace
