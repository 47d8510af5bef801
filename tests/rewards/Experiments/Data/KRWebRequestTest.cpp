/*
 * Runs the configuration request against a local server and counts what arrives there, to pin down
 * retries, time-outs and headers. The server normally gives a good answer; scripted failures or
 * delays come before it, so the attempt that succeeds follows from how many were scripted. A
 * request that gives up yields an empty string and not a fault. The fixture's Run steps the engine
 * in real time until the task has ended.
 */
#include "rewards/Experiments/Data/KRWebRequest.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/crypto/Base64.h"
#include "engine/time/Time.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"
#include "tests/kit/OvUtils/OvNetworking/NetworkFixture.h"

namespace {

using Kindral::Experimentes::EndPointSource;
using Kindral::Experimentes::KAuthRUser;
using Kindral::Experimentes::KR_RequestParameters;
using Kindral::Experimentes::KRWebRequest;
using Kindral::Utils::KRTask;

// The leading slash is needed for the server's routes. Run skips it with Path + 1, because the
// address builder puts its own slash between base and endpoint.
constexpr const char* Path = "/android/coins-booster-configuration";

class KRWebRequestTest : public Testing::NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        // Makes the default source lead to the local server. Run asks for that source, so its
        // requests arrive there.
        OvKit::OvNetworkingSettings::i().apiBaseUrlDefault = server.BaseUrl();
        server.Route("GET", Path, [](const Tools::ServerRequest&) {
            return Tools::ServerAnswer::Json(R"({"configurationId":"c","parameters":"30,300"})");
        });
    }

    // An empty string is a valid result, so a fault or a task that never ends returns a marker
    // text that no expectation matches. The request object stays in scope until stepping is over.
    // The check is an EXPECT because gtest's fatal assertions cannot be used in a function that
    // returns a value.
    std::string Run(int maxTryCount = 5, int timeout = 5) {
        KRWebRequest request;
        KRTask<std::string> result = request.Run(user, KR_RequestParameters("u-1", Path + 1, EndPointSource::Default),
                                                 maxTryCount, timeout);
        EXPECT_TRUE(StepUntilReal([&] { return result.IsCompleted(); }, 40.0));
        EXPECT_FALSE(result.IsFaulted()) << result.Error();
        return result.IsCompleted() && !result.IsFaulted() ? result.Result() : "(unfinished)";
    }
    std::size_t Attempts() const { return server.RequestsTo("GET", Path).size(); }

    KAuthRUser user = KAuthRUser::CreateUser("svc-user", "svc-pass");
};

// Two answers of 500 and one of 503 use up the scripts, and the fourth attempt reaches the normal
// route. Retries must carry the same header and query as the first attempt, hence the loop over
// all of them.
TEST_F(KRWebRequestTest, ThreeFailuresThenAnAnswerGiveTheFourthBodyWithBasicAuthorisation) {
    server.ScriptStatus("GET", Path, 500, 2);
    server.ScriptStatus("GET", Path, 503, 1);
    EXPECT_EQ(Run(), R"({"configurationId":"c","parameters":"30,300"})");
    ASSERT_EQ(Attempts(), 4u);
    for (const auto& r : server.RequestsTo("GET", Path)) {
        EXPECT_EQ(r.Header("Authorization"), "Basic " + Engine::Base64::Encode(std::string_view("svc-user:svc-pass")));
        EXPECT_EQ(r.target, std::string(Path) + "?packageId=" + Engine::Application::Identifier() +
                                "&gameVersion=" + Engine::Application::Version() + "&userId=u-1");
    }
}

// The try count is the number of retries after the first attempt: 5 gives six requests and 0 gives
// one. Status 400 and 404 are taken as final, while 401 is retried just like 500.
TEST_F(KRWebRequestTest, AttemptsEndAtOnceOn400Or404AndAfterSixOtherwiseAllGivingEmpty) {
    const struct {
        int status;
        std::size_t attempts;
    } cases[] = {{404, 1}, {400, 1}, {500, 6}, {401, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        // Scripts given without a count keep answering, so they must be cleared between cases, and
        // the recorded requests with them, or the attempts would add up.
        server.ClearAllScripts();
        server.ClearRequests();
        server.ScriptStatus("GET", Path, c.status);
        EXPECT_EQ(Run(), "");
        EXPECT_EQ(Attempts(), c.attempts);
    }
    server.ClearAllScripts();
    server.ClearRequests();
    server.ScriptStatus("GET", Path, 500);
    EXPECT_EQ(Run(0), "");
    EXPECT_EQ(Attempts(), 1u) << "no tries left: one attempt";
}

// A pause measured on the game clock would never end at scale 0, and Run would report its marker.
// The exact comparison of the game time confirms that the clock really stood still throughout.
TEST_F(KRWebRequestTest, WaitsAreRealTimeSoTheyGoOnWhileTheGameClockStandsStill) {
    server.ScriptStatus("GET", Path, 500, 2);
    Engine::Time::SetTimeScale(0.0f);
    const double gameStart = Engine::Time::GameTime();
    EXPECT_EQ(Run(), R"({"configurationId":"c","parameters":"30,300"})");
    EXPECT_EQ(Attempts(), 3u);
    EXPECT_EQ(Engine::Time::GameTime(), gameStart);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(KRWebRequestTest, TheCallersTimeOutHoldsForTheFirstAttemptAndFiveSecondsForTheRest) {
    // Both hang 2 s: the first attempt gives up after its 1 s, the second waits the answer out.
    server.ScriptHang("GET", Path, 2.0, 2);
    // The first attempt has 1 s against a 2 s delay and fails; the second has 5 s and gets its
    // answer. If the caller's 1 s held for both, the second would fail too and a third request
    // would show up.
    EXPECT_EQ(Run(5, 1), R"({"configurationId":"c","parameters":"30,300"})");
    EXPECT_EQ(Attempts(), 2u);
}

}  // namespace
