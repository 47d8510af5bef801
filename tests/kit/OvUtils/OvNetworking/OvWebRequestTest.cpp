/*
 * Drives OvWebRequest against the test server and checks its retries, time-outs, waiting for a
 * network, credentials and callbacks. A request is built with Make, adjusted through chained
 * setters and started by Run; it then advances only while the engine steps, so the tests loop in
 * StepUntilReal until a callback has fired. Two clocks matter: pauses between attempts follow game
 * time, while time-outs and server hangs follow real time. Many tests step a few more game seconds
 * after the first callback, since an extra retry or a second callback would show up only then.
 */
#include "kit/OvUtils/OvNetworking/OvWebRequest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/crypto/Base64.h"
#include "engine/time/Time.h"
#include "kit/OvUtils/Cryptography/CryptographyHelper.h"
#include "kit/OvUtils/Cryptography/CryptographyHelperSettings.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"
#include "kit/OvUtils/OvNetworking/UrlBuilder.h"
#include "tests/kit/OvUtils/OvNetworking/NetworkFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::OvWebRequest;
using RealClock = std::chrono::steady_clock;

// Adds recorders for the two callbacks to the network fixture. The request callbacks capture this
// fixture, so a request must not call back after its test has ended.
class OvWebRequestTest : public Testing::NetworkFixture {
protected:
    // Builds a request that is not yet running, so a test can still set options, headers or a body
    // before Run.
    std::shared_ptr<OvWebRequest> Make(const std::string& pathAndQuery) {
        return OvWebRequest::Make(
            Url(pathAndQuery),
            [this](const std::string& body) {
                bodies.push_back(body);
                successTime = Engine::Time::GameTime();
            },
            [this] {
                ++failures;
                failTime = Engine::Time::GameTime();
            });
    }
    // True from the first callback of either kind onwards. A test that sends several requests has
    // to clear bodies or failures before the next one, or the wait would end on the old result.
    bool Finished() const { return !bodies.empty() || failures > 0; }

    std::vector<std::string> bodies;
    int failures = 0;
    // Both times are game time, because the pauses between attempts are measured on that clock; -1
    // means the callback has not run.
    double successTime = -1.0;
    double failTime = -1.0;
};

TEST_F(OvWebRequestTest, RetriesByStatusHalfASecondOfGameTimeApart) {
    struct Case {
        int status;
        std::size_t attempts;
    };
    // 400 and 404 make no sense to retry; every other failure is tried five times.
    for (const Case c : {Case{500, 5}, Case{401, 5}, Case{503, 5}, Case{400, 1}, Case{404, 1}}) {
        SCOPED_TRACE(c.status);
        server.ClearRequests();
        server.ScriptAnswer("GET", "/get/x", Tools::ServerAnswer::Status(c.status, "failure details"));
        bodies.clear();
        failures = 0;
        const double start = Engine::Time::GameTime();
        Make("/get/x")->Run();
        ASSERT_TRUE(StepUntilReal([&] { return Finished(); }));
        // Room for six more half-second pauses, enough to expose a sixth attempt or a second
        // failure call.
        engine.StepSeconds(3.0);
        EXPECT_EQ(failures, 1);
        EXPECT_TRUE(bodies.empty()) << "a failed answer's body reached the success callback";
        EXPECT_EQ(server.RequestsTo("GET", "/get/x").size(), c.attempts);
        // Five attempts have four pauses between them, so at least 4 * 0.5 = 2 s pass; a single
        // attempt gives 0.
        EXPECT_GE(failTime - start, 0.5 * static_cast<double>(c.attempts - 1));
        server.ClearAllScripts();
    }
}

TEST_F(OvWebRequestTest, FourServerErrorsThenSuccessCallsSuccessOnceWithTheFifthBody) {
    server.Route("GET", "/get/x", [](const Tools::ServerRequest&) { return Tools::ServerAnswer::Json("fifth"); });
    // The script takes precedence over the route for four requests, then runs out, and the fifth
    // reaches the route's answer.
    server.ScriptStatus("GET", "/get/x", 500, 4);
    const double start = Engine::Time::GameTime();
    Make("/get/x")->Run();
    ASSERT_TRUE(StepUntilReal([&] { return Finished(); }));
    engine.StepSeconds(3.0);
    EXPECT_EQ(bodies, (std::vector<std::string>{"fifth"}));
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(server.RequestCount(), 5u);
    // Four failed attempts mean four pauses of half a second.
    EXPECT_GE(successTime - start, 2.0);
}

TEST_F(OvWebRequestTest, OneOrZeroAttemptsMakeExactlyOne) {
    server.ScriptStatus("GET", "/get/x", 500);
    for (int tries : {0, 1}) {
        server.ClearRequests();
        failures = 0;
        // The arguments are the number of attempts, the time-out in seconds (0 takes the default
        // from the settings), whether to wait for a network, the component that hosts the request,
        // and whether the connection counts as throttled. Zero attempts must still send one
        // request.
        Make("/get/x")->SetOptions(tries, 0, false, nullptr, false).Run();
        ASSERT_TRUE(StepUntilReal([&] { return Finished(); }));
        engine.StepSeconds(2.0);
        EXPECT_EQ(server.RequestCount(), 1u) << tries;
        EXPECT_EQ(failures, 1);
    }
}

TEST_F(OvWebRequestTest, RetriesStandStillWhileTheGameClockIsStopped) {
    server.ScriptStatus("GET", "/get/x", 500);
    Make("/get/x")->Run();
    ASSERT_TRUE(StepUntilReal([&] { return server.RequestCount() == 1; }));
    // With a time scale of 0 frames still pass but game time does not, so the half-second pause
    // can never run out.
    Engine::Time::SetTimeScale(0.0f);
    // 600 ms of real time is longer than the pause, so a retry timed by the real clock would be
    // caught here.
    const auto resume = RealClock::now() + std::chrono::milliseconds(600);
    StepUntilReal([&] { return RealClock::now() > resume; });
    engine.StepSeconds(5.0);
    EXPECT_EQ(server.RequestCount(), 1u);
    Engine::Time::SetTimeScale(1.0f);
    // Once the clock runs again, the four attempts still left go out as usual.
    ASSERT_TRUE(StepUntilReal([&] { return Finished(); }));
    EXPECT_EQ(server.RequestCount(), 5u);
}

TEST_F(OvWebRequestTest, TimeOutEndsAHangingAttempt) {
    // The server holds the answer for 15 s, far longer than the one-second time-out, so only the
    // time-out can end the attempt this early.
    server.ScriptHang("GET", "/get/slow", 15.0);
    const auto start = RealClock::now();
    Make("/get/slow")->SetOptions(1, 1, false, nullptr, false).Run();
    ASSERT_TRUE(StepUntilReal([&] { return Finished(); }, 8.0));
    const double seconds = std::chrono::duration<double>(RealClock::now() - start).count();
    EXPECT_EQ(failures, 1);
    // The lower bound shows that the attempt did wait for its time-out instead of failing at once;
    // the upper one, well below the 15 s hang, allows for a slow machine.
    EXPECT_GE(seconds, 0.9);
    EXPECT_LT(seconds, 5.0);
}

TEST_F(OvWebRequestTest, ARequestWithoutATimeOutTakesTheDefaultOne) {
    OvKit::OvNetworkingSettings::i().requestTimeoutDefault = 1;
    server.ScriptHang("GET", "/get/slow", 15.0);
    const auto start = RealClock::now();
    // A time-out of 0 means none was given, so the one second set above has to apply.
    Make("/get/slow")->SetOptions(1, 0, false, nullptr, false).Run();
    ASSERT_TRUE(StepUntilReal([&] { return Finished(); }, 8.0));
    EXPECT_EQ(failures, 1);
    EXPECT_LT(std::chrono::duration<double>(RealClock::now() - start).count(), 5.0);
}

// A port that nothing listens on: every attempt ends with no answer (status 0).
int ClosedPort() {
    // Starting a server and stopping it again yields a port that was free a moment ago, which a
    // fixed number could not promise.
    Tools::PlatformServer probe;
    EXPECT_TRUE(probe.Start());
    const int port = probe.Port();
    probe.Stop();
    return port;
}

// On a throttled connection an attempt that gets no answer does not use up a try, so even a
// request with a single attempt keeps going after a wait.
TEST_F(OvWebRequestTest, ThrottledConnectionGivesNoAnswerAttemptsBack) {
    const std::string closed = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/get/x";
    int throttledFailures = 0;
    auto throttled = OvWebRequest::Make(closed, [](const std::string&) {}, [&] { ++throttledFailures; });
    throttled->SetOptions(1, 1, false, nullptr, true).Run();
    int plainFailures = 0;
    // The same address without throttling must fail after its one attempt, which proves that the
    // address gives no answer and that the throttled flag alone makes the difference.
    OvWebRequest::Make(closed, [](const std::string&) {}, [&] { ++plainFailures; })
        ->SetOptions(1, 1, false, nullptr, false)
        .Run();
    ASSERT_TRUE(StepUntilReal([&] { return plainFailures == 1; }));
    // Three throttle waits of 5 s of game time each.
    const double until = Engine::Time::GameTime() + 17.0;
    StepUntilReal([&] { return Engine::Time::GameTime() > until; }, 30.0);
    EXPECT_EQ(throttledFailures, 0);
    // The check may fall during a wait, when the attempt has been given back, or during an attempt
    // that is already counted, so both 0 and 1 are right.
    EXPECT_LE(throttled->tryCounter, 1);
}

TEST_F(OvWebRequestTest, AnswersTooLongOrRequestsRefusedUnsentFailOnceWithoutARetry) {
    auto& settings = OvKit::OvNetworkingSettings::i();
    const int cap = settings.maxAnswerBytes;
    settings.maxAnswerBytes = 1024;
    server.ScriptEndlessBody("GET", "/get/endless");
    // One byte more than the limit, so the comparison is tested right at its edge.
    server.ScriptBody("GET", "/get/long", std::string(1025, 'x'), "text/plain");
    struct Case {
        const char* path;
        OvWebRequest::Headers headers;
        // How many requests reach the server: 1 for an answer that is cut off as too long, 0 when
        // the request is refused before it goes out.
        std::size_t sent;
    };
    // In the last case the value contains a line break, which in HTTP would end the header and
    // begin another. Such a request is refused as a whole and never sent.
    const Case cases[] = {
        {"/get/endless", {}, 1},
        {"/get/long", {}, 1},
        {"/get/x", {{"X-Token", "t\r\nX-Injected: 1"}}, 0},
    };
    for (const Case& c : cases) {
        for (const bool throttled : {false, true}) {  // a refused request has no status either
            SCOPED_TRACE(std::string(c.path) + (throttled ? " throttled" : ""));
            server.ClearRequests();
            bodies.clear();
            failures = 0;
            // Five attempts are allowed, so a single failure call and a single request show that
            // these errors end the request for good.
            Make(c.path)->SetOptions(5, 5, false, nullptr, throttled).SetRequestHeaders(c.headers).Run();
            ASSERT_TRUE(StepUntilReal([&] { return Finished(); }));
            // Long enough for two throttle waits of 5 s as well as the usual half-second pauses,
            // so a retry of either kind would be noticed.
            engine.StepSeconds(12.0);
            EXPECT_EQ(failures, 1);
            EXPECT_TRUE(bodies.empty());
            EXPECT_EQ(server.RequestCount(), c.sent);
        }
    }
    settings.maxAnswerBytes = cap;
}

TEST_F(OvWebRequestTest, WaitsForANetworkBeforeEveryAttemptAndNeverWithoutTheOption) {
    server.Route("GET", "/get/x", [](const Tools::ServerRequest&) { return Tools::ServerAnswer::Json("ok"); });
    // One 500, then the route's answer: the request needs exactly one retry, and so has to pass
    // the network wait twice.
    server.ScriptStatus("GET", "/get/x", 500, 1);
    Engine::Network::SetReachabilityOverride(false);

    // This request does not ask to wait for a network, so it must end in failure while the
    // override still says offline.
    int direct = 0;
    OvWebRequest::Make(Url("/get/direct"), [](const std::string&) {}, [&] { ++direct; })
        ->SetOptions(1, 2, false, nullptr, false)
        .Run();
    Make("/get/x")->SetOptions(5, 2, true, nullptr, false).Run();
    ASSERT_TRUE(StepUntilReal([&] { return direct == 1; }));
    engine.StepSeconds(30.0);
    EXPECT_EQ(server.RequestsTo("GET", "/get/x").size(), 0u) << "the wait for a network did not start";

    Engine::Network::SetReachabilityOverride(true);
    // The first attempt is answered with 500. The override is switched off again as soon as that
    // request is seen, before the half-second pause ahead of the retry can run out.
    ASSERT_TRUE(StepUntilReal([&] { return server.RequestsTo("GET", "/get/x").size() == 1; }));
    // The retry waits for a network again.
    Engine::Network::SetReachabilityOverride(false);
    // 20 s is many times the usual pause, so it must be the missing network that holds the retry
    // back.
    const double offlineUntil = Engine::Time::GameTime() + 20.0;
    StepUntilReal([&] { return Engine::Time::GameTime() > offlineUntil; });
    EXPECT_EQ(server.RequestsTo("GET", "/get/x").size(), 1u);

    Engine::Network::SetReachabilityOverride(true);
    const double online = Engine::Time::GameTime();
    ASSERT_TRUE(StepUntilReal([&] { return Finished(); })) << "the wait for a network never ended";
    EXPECT_EQ(bodies, (std::vector<std::string>{"ok"}));
    // Allows one five-second polling interval and half a second on top.
    EXPECT_LE(successTime - online, 5.5);
}

TEST_F(OvWebRequestTest, SendsBasicCredentialsOnlyWhenBothAreSet) {
    server.Route("GET", "/get/x", [](const Tools::ServerRequest&) { return Tools::ServerAnswer::Json("ok"); });
    struct Case {
        const char* user;
        const char* password;
        const char* header;
    };
    // The header holds the Base64 form of "user:password", so "user:pass" becomes dXNlcjpwYXNz. If
    // either part is empty no header is sent at all, not one with half the pair.
    const Case cases[] = {
        {"user", "pass", "Basic dXNlcjpwYXNz"},
        // A character above 127 is sent as "?": "user:p?ss".
        {"user", "päss", "Basic dXNlcjpwP3Nz"},
        {"", "pass", ""},
        {"user", "", ""},
    };
    for (const auto& c : cases) {
        server.ClearRequests();
        bodies.clear();
        Make("/get/x")->WithAuth(c.user, c.password).Run();
        ASSERT_TRUE(StepUntilReal([&] { return Finished(); }));
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].Header("Authorization"), c.header) << c.user << ":" << c.password;
        // Header() gives an empty text for a header that is absent, so this check is needed to
        // tell a missing header from an empty one.
        EXPECT_EQ(requests[0].HasHeader("Authorization"), *c.header != '\0');
    }
}

TEST_F(OvWebRequestTest, DefaultCredentialsComeUnscrambledFromTheSettingsAndNeverReachTheLog) {
    // Set before the encoding below, so that encoding and the later decoding work with the same
    // key.
    OvKit::CryptographyHelperSettings::i().KEY = "TestKey12345";
    auto& settings = OvKit::OvNetworkingSettings::i();
    settings.authNameE = OvKit::CryptographyHelper::UselessEncode("kit-user").Value();
    settings.authPassE = OvKit::CryptographyHelper::UselessEncode("kit-secret").Value();
    server.Route("GET", "/get/x", [](const Tools::ServerRequest&) { return Tools::ServerAnswer::Json("ok"); });
    // Two failures and a success make three requests, which shows that retries carry the
    // credentials and extra headers too, and lets the log see the failure path.
    server.ScriptStatus("GET", "/get/x", 500, 2);

    Testing::LogCapture log;
    Make("/get/x?idfv=device-identifier")->SetRequestHeaders({{"vd", "true"}}).WithAuth().Run();
    ASSERT_TRUE(StepUntilReal([&] { return Finished(); }));

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 3u);
    // Built here from the plain texts, so the check does not lean on the request's own encoding.
    const std::string header = "Basic " + Engine::Base64::Encode(std::string_view("kit-user:kit-secret"));
    for (const auto& r : requests) {
        EXPECT_EQ(r.Header("Authorization"), header);
        EXPECT_EQ(r.Header("vd"), "true");
    }
    // Authorization goes first, then the extra headers in order.
    std::vector<std::string> names;
    // Other headers are skipped, since the order of those two relative to each other is all that
    // matters.
    for (const auto& [name, value] : requests[0].headers)
        if (name == "Authorization" || name == "vd") names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"Authorization", "vd"}));

    const std::string all = log.All();
    // Covers the plain credentials, their scrambled forms, the finished header, the key and the
    // value in the query. A log line that printed the full URL would therefore fail this test as
    // well.
    for (const std::string& secret :
         {std::string("kit-user"), std::string("kit-secret"), settings.authNameE, settings.authPassE, header,
          std::string("device-identifier"), std::string("TestKey12345")})
        EXPECT_EQ(all.find(secret), std::string::npos) << "a secret reached the log";
}

// Unlike the test above, this one sets neither key nor credentials, so it checks that the default
// settings fit together: a change to the key without encoding the credentials again would fail
// here.
TEST_F(OvWebRequestTest, TheShippedDefaultCredentialsUnscrambleAndGoOutUnlogged) {
    server.Route("GET", "/get/x", [](const Tools::ServerRequest&) { return Tools::ServerAnswer::Json("ok"); });
    Testing::LogCapture log;
    Make("/get/x")->WithAuth().Run();
    ASSERT_TRUE(StepUntilReal([&] { return Finished(); }));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string header = requests[0].Header("Authorization");
    ASSERT_EQ(header.rfind("Basic ", 0), 0u) << "the settings' scrambled credentials did not decode";
    const auto& settings = OvKit::OvNetworkingSettings::i();
    const std::string all = log.All();
    // Cuts off the six characters of "Basic " so that the encoded pair is searched for on its own.
    for (const std::string& secret : {header.substr(6), settings.authNameE, settings.authPassE,
                                      OvKit::CryptographyHelperSettings::i().KEY})
        EXPECT_EQ(all.find(secret), std::string::npos);
}

TEST_F(OvWebRequestTest, UnreadableDefaultCredentialsSendNoneAndSayItOnce) {
    auto& settings = OvKit::OvNetworkingSettings::i();
    settings.authNameE = "not scrambled";
    settings.authPassE = "";
    server.Route("GET", "/get/x", [](const Tools::ServerRequest&) { return Tools::ServerAnswer::Json("ok"); });
    Testing::LogCapture log;
    // Two requests, because the message must appear once in total and not once per request.
    for (int i = 0; i < 2; ++i) {
        bodies.clear();
        Make("/get/x")->WithAuth().Run();
        ASSERT_TRUE(StepUntilReal([&] { return Finished(); }));
    }
    // The requests still go out and succeed; they merely carry no credentials.
    for (const auto& r : server.Requests()) EXPECT_FALSE(r.HasHeader("Authorization"));
    EXPECT_EQ(log.Count("default credentials"), 1);
    // The message may say that decoding failed but must not quote the setting's text.
    EXPECT_EQ(log.All().find("not scrambled"), std::string::npos);
}

TEST_F(OvWebRequestTest, PostSendsItsBodyAndContentType) {
    // Sends the body straight back, so the one comparison of bodies below covers the non-ASCII
    // text in both directions.
    server.Route("POST", "/post/status", [](const Tools::ServerRequest& r) { return Tools::ServerAnswer::Json(r.body); });
    Make("/post/status")->Post(R"({"status":"Grüße"})", "application/json").Run();
    ASSERT_TRUE(StepUntilReal([&] { return Finished(); }));
    const auto requests = server.RequestsTo("POST", "/post/status");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(bodies, (std::vector<std::string>{R"({"status":"Grüße"})"}));
}

// An exception from the success callback is logged and goes no further: the answer did arrive, so
// it causes neither a retry nor a failure call.
TEST_F(OvWebRequestTest, AFailingSuccessCallbackCountsAsRetrieved) {
    server.Route("GET", "/get/x", [](const Tools::ServerRequest&) { return Tools::ServerAnswer::Json("ok"); });
    Testing::LogCapture log;
    int calls = 0;
    OvWebRequest::Make(
        Url("/get/x"),
        [&](const std::string&) {
            ++calls;
            throw std::runtime_error("bad answer");
        },
        [&] { ++failures; })
        ->Run();
    // Waits on its own counter because the callback throws without adding to bodies, so Finished()
    // would stay false.
    ASSERT_TRUE(StepUntilReal([&] { return calls == 1; }));
    engine.StepSeconds(3.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(server.RequestCount(), 1u);
    EXPECT_TRUE(log.Contains("success callback failed"));
}

TEST_F(OvWebRequestTest, AnAttemptHostedByAComponentEndsWithIt) {
    // The answer comes after 2 s, within the 10 s time-out, so it would be delivered if the
    // request outlived its host.
    server.ScriptHang("GET", "/get/slow", 2.0);
    struct Host : Engine::Component {};
    auto& host = engine.Scene().CreateObject("host");
    auto* component = &host.AddComponent<Host>();
    Make("/get/slow")->SetOptions(5, 10, false, component, false).Run();
    ASSERT_TRUE(StepUntilReal([&] { return server.RequestCount() == 1; }));
    // Destroying the object also takes its component, while the attempt is still waiting for its
    // answer.
    Engine::Destroy(&host);
    // First 3 s of real time, past the end of the 2 s hang, then 3 s of game time, in which any
    // retry would have gone out.
    const auto until = RealClock::now() + std::chrono::seconds(3);
    StepUntilReal([&] { return RealClock::now() > until; });
    engine.StepSeconds(3.0);
    EXPECT_FALSE(Finished());
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(OvWebRequestTest, TheQueryGoesOutEscapedWithEmptyValuesLeftOut) {
    server.Route("GET", "/get/x", [](const Tools::ServerRequest&) { return Tools::ServerAnswer::Json("ok"); });
    const OvKit::UrlBuilder::QueryData data = {
        {"plain", "a+b/c=d&e"}, {"empty", ""}, {"missing", std::nullopt}, {"accent", "é"}, {"space", "x y"}, {"k y", "~-._"}};
    // The failure callback is empty, so a failed request shows up as a wait that runs out.
    OvWebRequest::Make(OvKit::UrlBuilder::Build(server.BaseUrl(), "get/x", data),
                       [this](const std::string& body) { bodies.push_back(body); }, [] {})
        ->Run();
    ASSERT_TRUE(StepUntilReal([&] { return Finished(); }));
    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 1u);
    // Keys are escaped like values, a space becomes %20 and not "+", and "é" becomes its two UTF-8
    // bytes, C3 and A9. The entries keep the order in which they were given.
    EXPECT_EQ(requests[0].rawQuery, "plain=a%2Bb%2Fc%3Dd%26e&accent=%C3%A9&space=x%20y&k%20y=~-._");
    EXPECT_FALSE(requests[0].HasParam("empty"));
    EXPECT_FALSE(requests[0].HasParam("missing"));
    // Decoding on the server gives the original text back, so nothing was escaped twice.
    EXPECT_EQ(requests[0].Param("plain"), "a+b/c=d&e");
}

}  // namespace
