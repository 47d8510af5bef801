/*
 * Checks WebRequestHelper in two ways. The plain tests call BuildRequest, WithRetries and
 * ReadResponse directly and compare the resulting text or values. The fixture tests start the
 * helper's coroutines against a local server and step the engine until a callback has run, then
 * count the requests the server received. Run drives the GET tests and gathers its results in the
 * fixture's vectors, so a test that calls it more than once has to clear them, and the server's
 * request list, between runs.
 */
#include "kit/KindralApi/Requests/WebRequestHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/crypto/Base64.h"
#include "engine/time/Time.h"
#include "kit/KindralApi/Requests/LiveRamp/LiveRampRecords.h"
#include "kit/KindralApi/Requests/Score/ScoreRecords.h"
#include "kit/KindralApi/Requests/Status/AndroidStatus.h"
#include "kit/KindralApi/Requests/UnifiedId/UnifiedIdRecords.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "tests/kit/OvUtils/OvNetworking/NetworkFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using KindralApi::Requests::WebRequestHelper;
using KindralApi::Requests::LiveRamp::LiveRampStatusRequest;
using KindralApi::Requests::Status::AndroidStatusRequest;
using KindralApi::Requests::Status::AndroidStatusResponse;
using KindralApi::Requests::UnifiedId::UnifiedIdStatusResponse;
using StatusHelper = WebRequestHelper<AndroidStatusRequest, AndroidStatusResponse>;

// Each value travels as userId between two plain values, so an unescaped "&" or "=" would show as
// a change in the structure of the query. For example "a&b" must arrive as "userId=a%26b", still
// followed by "&gameVersion=1.0".
TEST(WebRequestHelper, BuildRequestWritesThePropertiesInOrderWithTheirValuesEscaped) {
    struct Case {
        const char* value;
        const char* escaped;
    };
    // Every byte outside A-Z, a-z, 0-9 and "-._~" is written as "%" and two upper-case hex digits.
    const Case cases[] = {
        {"a+b", "a%2Bb"},
        {"a/b", "a%2Fb"},
        {"a=b", "a%3Db"},
        {"a b", "a%20b"},
        {"a&b", "a%26b"},
        {"100%", "100%25"},
        {"?#[]@!$'()*,;", "%3F%23%5B%5D%40%21%24%27%28%29%2A%2C%3B"},
        {"~-._AZaz09", "~-._AZaz09"},
        {"é", "%C3%A9"},
        {"\xF0\x9F\x8E\xB2", "%F0%9F%8E%B2"},
        {"line\nbreak", "line%0Abreak"},
        {"4f2e0b9c-71ad-4f0e-9c1d-2b6f8a0d3e11", "4f2e0b9c-71ad-4f0e-9c1d-2b6f8a0d3e11"},
    };
    const StatusHelper helper("https://api.test/games", "");
    for (const auto& c : cases) {
        // The two empty fields, idfa and idfv, drop out of the query, which is why gameVersion
        // follows userId directly in the expected text.
        AndroidStatusRequest request{"com.x", c.value, "", "", "1.0"};
        EXPECT_EQ(helper.BuildRequest("android/status", request),
                  std::string("https://api.test/games/android/status?packageId=com.x&userId=") + c.escaped + "&gameVersion=1.0")
            << c.value;
    }
}

// A field is skipped together with its key and its "&": with just idfa set, the query is
// "?idfa=ad" and has no leading separator. The question mark is written even when no field follows
// it.
TEST(WebRequestHelper, EmptyValuesAreLeftOutAndAnEmptyQueryKeepsItsQuestionMark) {
    const StatusHelper helper("B", "");
    EXPECT_EQ(helper.BuildRequest("android/status", AndroidStatusRequest{}), "B/android/status?");
    EXPECT_EQ(helper.BuildRequest("android/status", AndroidStatusRequest{"", "", "ad", "", ""}), "B/android/status?idfa=ad");
    EXPECT_EQ(helper.BuildRequest("android/status", AndroidStatusRequest{"p", "u", "a", "v", "g"}),
              "B/android/status?packageId=p&userId=u&idfa=a&idfv=v&gameVersion=g");

    const WebRequestHelper<LiveRampStatusRequest, UnifiedIdStatusResponse> ramp("B", "");
    EXPECT_EQ(ramp.BuildRequest("rampid/status", LiveRampStatusRequest{"p", "g", "u", "v", "a"}),
              "B/rampid/status?packageId=p&gameVersion=g&userId=u&idfv=v&idfa=a");

    // Optional numbers and switches: none leaves the key out; switches read "true" and "false".
    const WebRequestHelper<ScoreRequest, ScoreResponse> score("B", "");
    ScoreRequest request;
    request.game_id = "g";
    // Zero and false are set values here, not missing ones, so both must appear in the query. The
    // fields not assigned are absent from it. The keys come out in the order of the request type,
    // not of assignment: is_boss is assigned last but is written before is_new_record.
    request.score = 0;
    request.is_new_record = false;
    request.is_boss = true;
    EXPECT_EQ(score.BuildRequest("s", request), "B/s?game_id=g&score=0&is_boss=true&is_new_record=false");
}

// The number counts tries in total, the first one included, so it cannot go below 1: 0 and -3 are
// both raised to 1, while 5 stays 5. WithRetries changes the helper it is called on, so each line
// here overwrites the value of the line before.
TEST(WebRequestHelper, RetriesBelowTwoMeanOneTry) {
    StatusHelper helper("B", "");
    EXPECT_EQ(helper.WithRetries(0)._retries, 1);
    EXPECT_EQ(helper.WithRetries(1)._retries, 1);
    EXPECT_EQ(helper.WithRetries(-3)._retries, 1);
    EXPECT_EQ(helper.WithRetries(5)._retries, 5);
}

TEST(ReadResponse, MissingMembersKeepDefaultsAndTheConfigurationIsNoneUnlessAnObject) {
    using KindralApi::Requests::ReadResponse;
    struct Case {
        const char* body;
        // No value means that the response has no configuration at all; an empty string means that
        // the configuration object is there but names no variant. The rows with null and {} differ
        // in exactly this.
        std::optional<std::string> adVariant;
        const char* lft;
    };
    const Case cases[] = {
        {R"({"userId":"u","configuration":{"adVariant":"B"},"lft":"0.7"})", "B", "0.7"},
        {R"({"userId":"u"})", std::nullopt, ""},
        {R"({"configuration":null})", std::nullopt, ""},
        {R"({"configuration":{}})", "", ""},
        {R"({"configuration":"B","lft":7})", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const auto response = ReadResponse<AndroidStatusResponse>(c.body);
        // Stops the test on a mismatch, because the next step reads through response.configuration
        // and needs it to hold a value.
        ASSERT_EQ(response.configuration.has_value(), c.adVariant.has_value()) << c.body;
        if (c.adVariant) {
            EXPECT_EQ(response.configuration->adVariant, *c.adVariant);
        }
        // A member of the wrong type is treated like a missing one: the number 7 for lft leaves
        // the empty default and does not throw.
        EXPECT_EQ(response.lft, c.lft);
    }
    // The body as a whole is held to a stricter rule than its members: valid JSON that is not an
    // object, such as [1,2] or "text", throws just like an empty or cut-off body.
    for (const char* bad : {"", "<html>", "[1,2]", "\"text\"", R"({"userId":)"})
        EXPECT_THROW(ReadResponse<AndroidStatusResponse>(bad), KindralApi::Requests::ResponseFormatError) << bad;
}

class WebRequestHelperTest : public Testing::NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        // This good answer is what the server falls back to once a scripted failure is used up.
        // With two scripted 500s, for instance, the third request gets it.
        server.Route("GET", "/android/status", [](const Tools::ServerRequest&) {
            return Tools::ServerAnswer::Json(R"({"userId":"p-1","configuration":{"adVariant":"B"},"lft":"0.5"})");
        });
    }

    // Runs one GET; arrival game times of each try are sampled once per frame.
    void Run(StatusHelper helper, std::function<void(const AndroidStatusResponse&)> onSuccess = nullptr) {
        // The callbacks do no checking; they record what arrived and so end the wait below. The
        // result of that wait is ignored, so a run that never finishes shows up in the caller's
        // checks on the size of answers or errors.
        OvKit::Coroutines::StartCoroutine(helper.PerformGetRequestCoroutine(
            "android/status", AndroidStatusRequest{"com.x", "u", "", "", "1"},
            [this, onSuccess](const AndroidStatusResponse& r) {
                // Runs before the answer is stored. If it throws, answers stays empty and the wait
                // goes on to the next try.
                if (onSuccess) onSuccess(r);
                answers.push_back(r);
            },
            [this](const std::string& error) {
                errors.push_back(error);
                errorTime = Engine::Time::GameTime();
            }));
        std::size_t seen = 0;
        StepUntilReal([&] {
            const std::size_t now = server.RequestsTo("GET", "/android/status").size();
            // Catches up with the requests that arrived since the last frame and gives them the
            // current game time. The times are therefore exact to one frame, not to the moment of
            // arrival.
            for (; seen < now; ++seen) arrivals.push_back(Engine::Time::GameTime());
            return !answers.empty() || !errors.empty();
        });
    }

    std::vector<AndroidStatusResponse> answers;
    std::vector<std::string> errors;
    std::vector<double> arrivals;
    double errorTime = -1.0;
};

TEST_F(WebRequestHelperTest, ServerErrorsThenAGoodAnswerCallSuccessOnceWithNoErrorLog) {
    server.ScriptStatus("GET", "/android/status", 500, 2);
    Testing::LogCapture log;
    Run(StatusHelper(server.BaseUrl(), "").WithRetries(5));
    // With three of the five tries used, this is long enough for another try to show after its
    // two-second pause. The counts below prove that success ended the loop.
    engine.StepSeconds(5.0);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].userId, "p-1");
    EXPECT_EQ(answers[0].configuration->adVariant, "B");
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(server.RequestsTo("GET", "/android/status").size(), 3u);
    EXPECT_FALSE(log.Contains("[WebRequestHelper]"));
}

TEST_F(WebRequestHelperTest, EachFailureKindEndsInItsErrorTextTwoSecondsAfterTheLastTry) {
    struct Case {
        const char* what;
        std::function<void(Tools::PlatformServer&)> script;
        // Compared as a prefix. The hang case gives just the common start, since the rest of a
        // timeout's text comes from the transport.
        std::string errorStart;
    };
    const std::string parse = "[PerformGetRequestCoroutine] Error: Failed to parse response: ";
    const std::vector<Case> cases = {
        {"status", [](auto& s) { s.ScriptStatus("GET", "/android/status", 500); }, "[PerformGetRequestCoroutine] Error: HTTP 500"},
        {"garbage", [](auto& s) { s.ScriptBrokenBody("GET", "/android/status", Tools::BrokenBody::Garbage); }, parse + "not valid JSON"},
        {"array", [](auto& s) { s.ScriptBody("GET", "/android/status", "[1]"); }, parse + "the answer is not a JSON object"},
        {"hang", [](auto& s) { s.ScriptHang("GET", "/android/status", 30.0); }, "[PerformGetRequestCoroutine] Error: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Scripts and recorded requests outlive a case. Run counts requests from zero, so
        // leftovers from the previous case would be taken for arrivals of this one.
        server.ClearAllScripts();
        server.ClearRequests();
        answers.clear();
        errors.clear();
        arrivals.clear();
        c.script(server);
        Testing::LogCapture log;
        // Two tries of at most one second each, so the hang case gives up long before the server's
        // scripted 30 seconds are over.
        Run(StatusHelper(server.BaseUrl(), "").WithRetries(2).WithTimeout(1.0));
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].rfind(c.errorStart, 0), 0u) << errors[0];
        EXPECT_TRUE(answers.empty());
        ASSERT_EQ(arrivals.size(), 2u);
        // The pause follows the last try as well as the first. With two tries the error callback
        // therefore comes at least 2 + 2 = 4 game seconds after the first arrival.
        EXPECT_GE(arrivals[1] - arrivals[0], 2.0);
        EXPECT_GE(errorTime - arrivals[1], 2.0);
        // One log line for the whole call, although both tries failed; a single failed try is not
        // logged with the final error text.
        EXPECT_EQ(log.Count("[WebRequestHelper] " + errors[0]), 1);
    }
}

TEST_F(WebRequestHelperTest, TheRetryPauseIsGameTimeAndStandsStillWhileTheClockIsStopped) {
    server.ScriptStatus("GET", "/android/status", 500, 1);
    StatusHelper helper(server.BaseUrl(), "");
    helper.WithRetries(2);
    OvKit::Coroutines::StartCoroutine(helper.PerformGetRequestCoroutine(
        "android/status", AndroidStatusRequest{}, [this](const AndroidStatusResponse& r) { answers.push_back(r); }, nullptr));
    ASSERT_TRUE(StepUntilReal([&] { return server.RequestsTo("GET", "/android/status").size() == 1; }));
    // A few frames let the 500 be read and the pause begin before the clock stops.
    engine.StepFrames(5);
    Engine::Time::SetTimeScale(0.0f);
    // Twice the length of the pause. If the pause ran on unscaled time, the second request would
    // be sent in here.
    engine.StepSeconds(4.0);
    EXPECT_EQ(server.RequestsTo("GET", "/android/status").size(), 1u);
    Engine::Time::SetTimeScale(1.0f);
    ASSERT_TRUE(StepUntilReal([&] { return !answers.empty(); }));
    EXPECT_EQ(server.RequestsTo("GET", "/android/status").size(), 2u);
}

// The callback runs inside the guarded part of a try. Its exception on the first call leads to a
// second request, whose answer is accepted, so two of the three tries are used and the error
// callback is not called.
TEST_F(WebRequestHelperTest, ASuccessCallbackThatThrowsCountsAsAFailedTry) {
    int calls = 0;
    Run(StatusHelper(server.BaseUrl(), "").WithRetries(3), [&](const AndroidStatusResponse&) {
        if (++calls == 1) throw std::runtime_error("consumer broke");
    });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(server.RequestsTo("GET", "/android/status").size(), 2u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(WebRequestHelperTest, CredentialsGoAsBasicAuthorisationAndNoneWithoutThem) {
    const std::string credentials = Engine::Base64::Encode(std::string_view("svc:pass"));
    // The helper expects the pair already in Base64 and puts "Basic " in front of it. With an
    // empty string the header is left out altogether, not sent with an empty value.
    for (const std::string& c : {credentials, std::string()}) {
        server.ClearRequests();
        answers.clear();
        Run(StatusHelper(server.BaseUrl(), c));
        const auto requests = server.RequestsTo("GET", "/android/status");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].HasHeader("Authorization"), !c.empty());
        if (!c.empty()) {
            EXPECT_EQ(requests[0].Header("Authorization"), "Basic " + credentials);
        }
        EXPECT_EQ(requests[0].target, "/android/status?packageId=com.x&userId=u&gameVersion=1");
    }
}

// Unlike GET, a POST is tried once, and its error callback gets the bare text "HTTP 503" without
// the "[PerformGetRequestCoroutine] Error: " start. The request record still goes into the query,
// while the JSON text is sent unchanged as the body.
TEST_F(WebRequestHelperTest, PostSendsItsJsonBodyOnceAndReportsTheTransportTextAlone) {
    using PostHelper = WebRequestHelper<AndroidStatusRequest, UnifiedIdStatusResponse>;
    server.Route("POST", "/p", [](const Tools::ServerRequest&) { return Tools::ServerAnswer::Json(R"({"shouldUseUnifiedId":true})"); });
    std::vector<bool> got;
    std::vector<std::string> failed;
    const PostHelper helper(server.BaseUrl(), "");
    OvKit::Coroutines::StartCoroutine(helper.PerformPostRequestCoroutine(
        "p", AndroidStatusRequest{"com.x"}, R"({"status":1})",
        [&](const UnifiedIdStatusResponse& r) { got.push_back(r.shouldUseUnifiedId); },
        [&](const std::string& e) { failed.push_back(e); }));
    ASSERT_TRUE(StepUntilReal([&] { return !got.empty(); }));
    auto requests = server.RequestsTo("POST", "/p");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, R"({"status":1})");
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(requests[0].target, "/p?packageId=com.x");

    server.ScriptStatus("POST", "/p", 503);
    OvKit::Coroutines::StartCoroutine(helper.PerformPostRequestCoroutine(
        "p", AndroidStatusRequest{}, "{}", [&](const UnifiedIdStatusResponse& r) { got.push_back(r.shouldUseUnifiedId); },
        [&](const std::string& e) { failed.push_back(e); }));
    ASSERT_TRUE(StepUntilReal([&] { return !failed.empty(); }));
    // Longer than the two-second pause between GET tries, so a repeated POST would raise the count
    // below above two, one for each call.
    engine.StepSeconds(3.0);
    EXPECT_EQ(failed, (std::vector<std::string>{"HTTP 503"}));
    EXPECT_EQ(server.RequestsTo("POST", "/p").size(), 2u);
}

}  // namespace
