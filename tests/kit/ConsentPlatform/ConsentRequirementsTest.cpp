/*
 * Checks how the privacy requirements are found: which of two endpoints is asked, how often, and
 * which flags result. A check asks the GDPR endpoint first and then, if the outcome or a setting
 * calls for it, the California one; a question that fails counts as "applies". A local server
 * scripts the answers and records the requests, while the tests step frames until the check is
 * done. Reachability and the time scale are changed to show when a check waits.
 */
#include "kit/ConsentPlatform/ConsentRequirements.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <vector>

#include "engine/net/Network.h"
#include "engine/time/Time.h"
#include "tests/kit/ConsentPlatform/ConsentServerFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::ConsentRequirements;
using Tools::ConsentRoutes;

class ConsentRequirementsTest : public Testing::ConsentServerFixture {
protected:
    // Starts a check and waits until it is done (or maxRealSeconds have passed).
    bool RunCheck(double maxRealSeconds = 30.0) {
        // Counts the callbacks instead of noting one, so a test can also see that there was
        // exactly one. Without the reset the wait would end at once on the previous check's count.
        done = 0;
        ConsentRequirements::Start([this] { ++done; });
        return StepUntilReal([this] { return done > 0; }, maxRealSeconds);
    }
    int done = 0;
};

// The GDPR-then-California sequence as the two endpoints answer it.
struct Sequence {
    const char* what;
    const char* gdpr;        // mode of the GDPR route
    const char* california;  // mode of the location function
    // Has California asked even when GDPR applies.
    bool forceCaliforniaRequest;
    bool isGdpr;
    bool isCcpa;
    // Counts what reaches the server, transport attempts included: three tries of five attempts
    // give 15.
    std::size_t gdprRequests;
    std::size_t californiaRequests;
};

// California is left out only after a real answer that GDPR applies. When the GDPR check fails, as
// with {}, its flag is true as well, but California is still asked, so each route gets 1 request.
// A failed California check also sets its flag, after three tries: 3 requests when the bodies hold
// no usable answer, 15 when each try uses up its five transport attempts.
TEST_F(ConsentRequirementsTest, AsksGdprThenCaliforniaAsTheAnswersRequire) {
    const Sequence cases[] = {
        {"GDPR applies: no California request", "ok", "true", false, true, false, 1, 0},
        {"GDPR applies, California asked anyway", "ok", "true", true, true, true, 1, 1},
        {"neither", "false", "false", false, false, false, 1, 1},
        {"California only", "false", "true", false, false, true, 1, 1},
        // A body without the key ends the GDPR check at once, as failed: GDPR applies.
        {"GDPR answers {}", "{}", "false", false, true, false, 1, 1},
        // A body that only mentions the key is no answer either.
        {"GDPR body merely contains the key", "contains", "false", false, true, false, 1, 1},
        {"GDPR body naming the key but not JSON", "broken", "false", false, true, false, 1, 1},
        // Three tries of five transport attempts each.
        {"GDPR server error", "status:500", "false", false, true, false, 15, 1},
        {"California server error", "false", "status:500", false, false, true, 1, 15},
        {"California answers {} three times", "false", "{}", false, false, true, 1, 3},
        {"California body naming the key but not JSON", "false", "broken", false, false, true, 1, 3},
    };
    for (const Sequence& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one server, so the answers and recorded requests of the case before are
        // cleared first.
        server.ClearAllScripts();
        server.ClearRequests();
        const auto script = [&](const char* path, const char* key, const std::string& mode) {
            if (mode == "{}") server.ScriptBody("GET", path, "{}");
            else Script(path, key, mode);
        };
        script(ConsentRoutes::GDPR_PATH, "useGdpr", c.gdpr);
        script(ConsentRoutes::CALIFORNIA_PATH, "isCalifornia", c.california);
        OvKit::UserConsentSettings::i().isForceCaliforniaRequest = c.forceCaliforniaRequest;
        ASSERT_TRUE(RunCheck());
        EXPECT_TRUE(ConsentRequirements::IsReady());
        // The flags are optionals, and an unset one equals neither true nor false, so these checks
        // also show that a result was stored.
        EXPECT_EQ(ConsentRequirements::IsGdpr, c.isGdpr);
        EXPECT_EQ(ConsentRequirements::IsCcpa, c.isCcpa);
        EXPECT_EQ(GdprRequests(), c.gdprRequests);
        EXPECT_EQ(CaliforniaRequests(), c.californiaRequests);
        EXPECT_EQ(done, 1);
    }
}

TEST_F(ConsentRequirementsTest, TheGdprRequestCarriesTheKitsCredentialsAndTheLocationFunctionNone) {
    // GDPR has to be answered with false, or California would not be asked and there would be no
    // second request to compare.
    Script(ConsentRoutes::GDPR_PATH, "useGdpr", "false");
    ASSERT_TRUE(RunCheck());
    const auto gdpr = server.RequestsTo("GET", ConsentRoutes::GDPR_PATH);
    const auto california = server.RequestsTo("GET", ConsentRoutes::CALIFORNIA_PATH);
    ASSERT_EQ(gdpr.size(), 1u);
    ASSERT_EQ(california.size(), 1u);
    // rfind with position 0 matches only at the start of the string, so the header has to begin
    // with "Basic ".
    EXPECT_EQ(gdpr[0].Header("Authorization").rfind("Basic ", 0), 0u);
    EXPECT_TRUE(gdpr[0].rawQuery.empty());
    EXPECT_FALSE(california[0].HasHeader("Authorization"));
}

TEST_F(ConsentRequirementsTest, FailedTriesAreOneSecondOfGameTimeApartAndStandStillWithTheClock) {
    // The game time at which each California request arrives, published by the test's thread.
    std::atomic<double> gameNow{0.0};
    // The route handler runs beside the test's thread, so the list is guarded by a lock and the
    // game time is handed over as an atomic.
    std::mutex mutex;
    std::vector<double> arrivals;
    server.Route("GET", ConsentRoutes::CALIFORNIA_PATH, [&](const Tools::ServerRequest&) {
        std::lock_guard lock(mutex);
        arrivals.push_back(gameNow.load());
        return Tools::ServerAnswer::Json("{}");
    });
    Script(ConsentRoutes::GDPR_PATH, "useGdpr", "false");
    // No callback is given; the test watches IsReady instead.
    ConsentRequirements::Start(nullptr);
    // Returns false so that, put in front of a condition with ||, it refreshes the time on each
    // step and leaves the result to the condition.
    const auto publish = [&] {
        gameNow = Engine::Time::GameTime();
        return false;
    };
    ASSERT_TRUE(StepUntilReal([&] { return publish() || CaliforniaRequests() == 1; }));
    // At scale 0 frames go on but game time does not, so 600 frames bring no second try.
    Engine::Time::SetTimeScale(0.0f);
    StepFramesReal(600);
    EXPECT_EQ(CaliforniaRequests(), 1u) << "the retry waits in game time";
    Engine::Time::SetTimeScale(1.0f);
    ASSERT_TRUE(StepUntilReal([&] { return publish() || ConsentRequirements::IsReady(); }));
    // Three bodies without the key use up the tries, and the failed check counts as California
    // applying.
    EXPECT_EQ(ConsentRequirements::IsCcpa, true);
    std::lock_guard lock(mutex);
    // An arrival is stamped with the time published last, which can be slightly old, so the check
    // below allows 0.02 s: arrivals at 1.00 and 1.99 would pass, as 0.99 is not below 0.98. There
    // is no upper limit.
    ASSERT_EQ(arrivals.size(), 3u);
    // The answer's own way back takes some frames on top of the 1 s wait.
    for (std::size_t i = 1; i < arrivals.size(); ++i) EXPECT_GE(arrivals[i] - arrivals[i - 1], 1.0 - 0.02);
}

TEST_F(ConsentRequirementsTest, OfflineNothingIsSentUntilTheNextFiveSecondCheckFindsANetwork) {
    Engine::Network::SetReachabilityOverride(false);
    ConsentRequirements::Start(nullptr);
    // Checks at 0.1 s and every 5 s after: the last one offline at 30.1 s, the next at 35.1 s.
    StepGameSeconds(32.5);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_FALSE(ConsentRequirements::IsReady());
    EXPECT_FALSE(ConsentRequirements::IsGdpr.has_value());

    // The network comes back at 32.5 s. Two more seconds reach 34.5 s, still before the check at
    // 35.1 s; one more reaches 35.5 s, by which time the check has found the network.
    Engine::Network::SetReachabilityOverride(true);
    StepGameSeconds(2.0);
    EXPECT_EQ(server.RequestCount(), 0u) << "the wait re-checks every five seconds of game time";
    StepGameSeconds(1.0);
    ASSERT_TRUE(StepUntilReal([] { return ConsentRequirements::IsReady(); }));
    EXPECT_EQ(GdprRequests(), 1u);
    EXPECT_EQ(ConsentRequirements::IsGdpr, true);
}

TEST_F(ConsentRequirementsTest, TheStartWaitsForGameTime) {
    // The delay before the first request runs in game time, so at scale 0 even 120 frames send
    // nothing.
    Engine::Time::SetTimeScale(0.0f);
    ConsentRequirements::Start(nullptr);
    StepFramesReal(120);
    EXPECT_EQ(server.RequestCount(), 0u);
    Engine::Time::SetTimeScale(1.0f);
    ASSERT_TRUE(StepUntilReal([] { return ConsentRequirements::IsReady(); }));
}

// Forced answers send nothing, or only the request they do not force.
struct Forced {
    const char* what;
    bool forceGdpr;
    bool gdprValue;
    bool forceCalifornia;
    bool californiaValue;
    // The server's scripted answer; it has no effect in the cases that force GDPR.
    const char* gdprAnswer;
    bool isGdpr;
    bool isCcpa;
    std::size_t requests;
};

TEST_F(ConsentRequirementsTest, ForcedAnswersReplaceTheRequestsTheyForce) {
    // With GDPR forced off, the forced request still says "applies", so California is not asked
    // and nothing is sent; only then does the forced value turn the flag to false. With only
    // California forced, the GDPR request is the single one that goes out.
    const Forced cases[] = {
        // The forced GDPR request always says "applies"; the forced value then replaces it.
        {"GDPR forced off", true, false, false, false, "ok", false, false, 0},
        {"GDPR forced on", true, true, false, false, "false", true, false, 0},
        {"California forced on while GDPR does not apply", false, false, true, true, "false", false, true, 1},
        {"California forced off", false, false, true, false, "false", false, false, 1},
    };
    for (const Forced& c : cases) {
        SCOPED_TRACE(c.what);
        server.ClearAllScripts();
        server.ClearRequests();
        Script(ConsentRoutes::GDPR_PATH, "useGdpr", c.gdprAnswer);
        // The settings are one shared object, so each round sets all four fields and nothing is
        // left over from the round before.
        auto& settings = OvKit::UserConsentSettings::i();
        settings.isForceGdprSet = c.forceGdpr;
        settings.isForceGdprValue = c.gdprValue;
        settings.isForceCaliforniaSet = c.forceCalifornia;
        settings.isForceCaliforniaValue = c.californiaValue;
        const double start = Engine::Time::GameTime();
        ASSERT_TRUE(RunCheck());
        EXPECT_EQ(ConsentRequirements::IsGdpr, c.isGdpr);
        EXPECT_EQ(ConsentRequirements::IsCcpa, c.isCcpa);
        EXPECT_EQ(server.RequestCount(), c.requests);
        // A forced answer still takes game time: 0.1 + 0.3 = 0.4 s, with a tiny margin for
        // rounding.
        if (c.requests == 0) {
            EXPECT_GE(Engine::Time::GameTime() - start, 0.4 - 1e-6) << "0.1 s start and 0.3 s answer";
        }
    }
}

TEST_F(ConsentRequirementsTest, ANewCheckClearsBothFlagsAtOnce) {
    Script(ConsentRoutes::GDPR_PATH, "useGdpr", "false");
    ASSERT_TRUE(RunCheck());
    ASSERT_TRUE(ConsentRequirements::IsReady());
    // No frame is stepped between Start and the two checks, so the flags must be cleared inside
    // the call itself. Otherwise IsReady would go on reporting the earlier result while the new
    // check runs.
    ConsentRequirements::Start(nullptr);
    EXPECT_FALSE(ConsentRequirements::IsGdpr.has_value());
    EXPECT_FALSE(ConsentRequirements::IsCcpa.has_value());
    ASSERT_TRUE(StepUntilReal([] { return ConsentRequirements::IsReady(); }));
}

}  // namespace
