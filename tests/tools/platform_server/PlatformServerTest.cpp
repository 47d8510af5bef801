/*
 * Tests the scriptable local server end to end: requests go through the real HTTP client over
 * loopback, and both the answers and the server's request log are checked. A scripted step takes
 * precedence over the route handler, and steps on one route form a queue in which a counted step
 * gives way once it is used up. The fixture provides a started server with one JSON route, which
 * serves as the normal answer to compare with.
 */
#include "tools/platform_server/PlatformServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/http/HttpClient.h"
#include "engine/log/Log.h"

namespace {

using Engine::HttpClient;
using Engine::HttpError;
using Engine::HttpRequest;
using Engine::HttpResponse;
using Clock = std::chrono::steady_clock;

// Longer than the 10 s default time-out of Get, so a stuck request ends with the client's own
// error before the polling gives up.
constexpr double WaitSeconds = 20.0;

class PlatformServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        ASSERT_TRUE(server_.Start());
        server_.Route("GET", "/get/gdprState", [](const Tools::ServerRequest&) {
            return Tools::ServerAnswer::Json(R"({"useGdpr":true,"region":"eu"})");
        });
    }

    HttpResponse Get(const std::string& pathAndQuery, double timeoutSeconds = 10.0) {
        HttpRequest request = HttpRequest::Get(server_.BaseUrl() + pathAndQuery);
        request.timeoutSeconds = timeoutSeconds;
        std::optional<HttpResponse> received;
        // The callback fills the local variable while PollUntilIdle runs, so Get can return the
        // answer directly.
        client_.Send(request, [&](HttpResponse response) { received = std::move(response); });
        EXPECT_TRUE(client_.PollUntilIdle(WaitSeconds));
        return received.value_or(HttpResponse{});
    }

    Tools::PlatformServer server_;
    HttpClient client_;
};

TEST_F(PlatformServerTest, CountedStepsApplyInOrderThenTheRouteHandlerAnswers) {
    // The queue holds three answers of 500 and one of 404. The first four requests use it up, and
    // the fifth and sixth reach the handler, as does the later one that reads the body. That
    // leaves a scripted count of 3 + 1 = 4 out of seven requests.
    server_.ScriptStatus("GET", "/get/gdprState", 500, 3);
    server_.ScriptStatus("GET", "/get/gdprState", 404, 1);

    std::vector<int> statuses;
    for (int i = 0; i < 6; ++i) statuses.push_back(Get("/get/gdprState").status);

    EXPECT_EQ(statuses, (std::vector<int>{500, 500, 500, 404, 200, 200}));
    EXPECT_EQ(Get("/get/gdprState").body, R"({"useGdpr":true,"region":"eu"})");
    // Only the scripted answers count, not the handler's.
    EXPECT_EQ(server_.ScriptedAnswerCount(), 4u);
}

TEST_F(PlatformServerTest, ForeverStepHidesLaterStepsUntilTheScriptIsCleared) {
    // No count is given, so this step never runs out and the 404 queued behind it is not reached.
    server_.ScriptBody("GET", "/get/gdprState", "scripted", "text/plain");
    server_.ScriptStatus("GET", "/get/gdprState", 404, 1);

    EXPECT_EQ(Get("/get/gdprState").body, "scripted");
    const HttpResponse again = Get("/get/gdprState");
    EXPECT_EQ(again.body, "scripted");
    EXPECT_EQ(again.Header("Content-Type"), "text/plain");

    // Clearing drops the waiting 404 along with the lasting step; otherwise the next request would
    // get that 404 instead of the handler's answer.
    server_.ClearScript("GET", "/get/gdprState");
    EXPECT_EQ(Get("/get/gdprState").body, R"({"useGdpr":true,"region":"eu"})");
}

TEST_F(PlatformServerTest, UnknownRouteAnswers404AndIsStillLogged) {
    const HttpResponse response = Get("/nowhere?x=1");
    // The client reports an answer with a failing status as an error of its own kind and still
    // passes the status on.
    EXPECT_EQ(response.error, HttpError::Status);
    EXPECT_EQ(response.status, 404);
    ASSERT_EQ(server_.RequestsTo("GET", "/nowhere").size(), 1u);
    EXPECT_EQ(server_.Requests().back().Param("x"), "1");
}

TEST_F(PlatformServerTest, BrokenBodiesAreSuccessfulAnswersThatAreNotJson) {
    // The first two steps queue on one route and are used in this order. The third is on a path
    // without a handler, where the script alone has to supply a body.
    server_.ScriptBrokenBody("GET", "/get/gdprState", Tools::BrokenBody::TruncatedJson, 1);
    server_.ScriptBrokenBody("GET", "/get/gdprState", Tools::BrokenBody::Garbage, 1);
    server_.ScriptBrokenBody("GET", "/unrouted", Tools::BrokenBody::TruncatedJson, 1);

    const HttpResponse truncated = Get("/get/gdprState");
    const HttpResponse garbage = Get("/get/gdprState");
    const HttpResponse truncatedWithoutHandler = Get("/unrouted");

    for (const auto* response : {&truncated, &garbage, &truncatedWithoutHandler}) {
        EXPECT_TRUE(response->Ok());
        EXPECT_EQ(response->Header("Content-Type"), "application/json");
        EXPECT_FALSE(response->body.empty());
        EXPECT_FALSE(nlohmann::json::accept(response->body)) << response->body;
    }
    // Searching backwards from position 0 can only match at the start, so a result of 0 means that
    // the truncated body is a true beginning of the handler's answer.
    EXPECT_EQ(std::string(R"({"useGdpr":true,"region":"eu"})").rfind(truncated.body, 0), 0u) << truncated.body;
}

TEST_F(PlatformServerTest, HangEndsWithTheNormalAnswerWhenShorterThanTheTimeOut) {
    // The hang only delays: after 0.2 s, well inside the 10 s time-out, the request goes on to the
    // route handler.
    server_.ScriptHang("GET", "/get/gdprState", 0.2, 1);
    const HttpResponse response = Get("/get/gdprState", 10.0);
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.body, R"({"useGdpr":true,"region":"eu"})");
}

TEST_F(PlatformServerTest, StopCutsAHangShort) {
    server_.ScriptHang("GET", "/get/gdprState", 60.0);
    std::optional<HttpResponse> received;
    HttpRequest request = HttpRequest::Get(server_.BaseUrl() + "/get/gdprState");
    request.timeoutSeconds = 60.0;
    client_.Send(request, [&](HttpResponse response) { received = std::move(response); });
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    // The client needs polling to make progress, so this loop drives it by hand until the server
    // has logged the request. The log entry appears before the hang ends, which is how the test
    // knows that Stop meets a request in mid-hang. The deadline keeps a request that never arrives
    // from looping forever.
    while (server_.RequestCount() == 0 && Clock::now() < deadline) {
        client_.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(server_.RequestCount(), 1u);

    server_.Stop();  // returns at once rather than after the 60 s hang
    EXPECT_FALSE(server_.IsRunning());

    // The 20 s wait is shorter than both the hang and the request's time-out of 60 s, so only Stop
    // can have ended the request in time. The callback must still run, with a failure.
    ASSERT_TRUE(client_.PollUntilIdle(WaitSeconds));
    ASSERT_TRUE(received.has_value());
    EXPECT_FALSE(received->Ok());
}

TEST_F(PlatformServerTest, RequestLogKeepsMethodPathDecodedQueryInOrderHeadersAndBody) {
    // The query covers the decoding rules at once: "%26" becomes "&" without splitting the value,
    // "+" becomes a space, "%C3%A9" becomes two UTF-8 bytes, and a key without "=" counts as one
    // with an empty value. With z before a, a sorted list would be noticed.
    HttpRequest post = HttpRequest::Post(server_.BaseUrl() + "/post/game-key?z=last%26&a=%C3%A9+x&flag&empty=",
                                         "payload", "text/plain");
    post.headers = {{"X-Trace", "t-1"}};
    client_.Send(post, [](HttpResponse) {});
    ASSERT_TRUE(client_.PollUntilIdle(WaitSeconds));

    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 1u);
    const Tools::ServerRequest& seen = requests[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.path, "/post/game-key");
    EXPECT_EQ(seen.rawQuery, "z=last%26&a=%C3%A9+x&flag&empty=");
    const std::vector<std::pair<std::string, std::string>> params = {
        {"z", "last&"}, {"a", "\xC3\xA9 x"}, {"flag", ""}, {"empty", ""}};
    EXPECT_EQ(seen.params, params);
    // Header names are found regardless of case: the request sent "X-Trace".
    EXPECT_EQ(seen.Header("x-trace"), "t-1");
    // The client sent no such header, so the log must not show one.
    EXPECT_FALSE(seen.HasHeader("REMOTE_ADDR"));
    EXPECT_EQ(seen.body, "payload");

    server_.ClearRequests();
    EXPECT_EQ(server_.RequestCount(), 0u);
}

TEST_F(PlatformServerTest, TakenRequestsLeaveTheLogEmpty) {
    Get("/get/gdprState?n=1");
    Get("/get/gdprState?n=2");
    // Taking hands over the requests in order of arrival and empties the log in one call, so the
    // next take holds only what came afterwards.
    const auto taken = server_.TakeRequests();
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[1].Param("n"), "2");
    EXPECT_EQ(server_.RequestCount(), 0u);
    Get("/get/gdprState?n=3");
    const auto next = server_.TakeRequests();
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next[0].Param("n"), "3");
}

TEST(PlatformServer, BindsToLoopbackOnlyAndCanRestart) {
    for (const char* host : {"127.0.0.1", "127.4.5.6", "localhost", "::1"})
        EXPECT_TRUE(Tools::PlatformServer::IsLoopbackHost(host)) << host;
    for (const char* host : {"0.0.0.0", "192.168.1.10", "::", "example.com", "", "128.0.0.1"})
        EXPECT_FALSE(Tools::PlatformServer::IsLoopbackHost(host)) << host;

    Tools::PlatformServer server;
    // A refused host leaves the server stopped but usable: the same object starts normally below.
    EXPECT_FALSE(server.Start(0, "0.0.0.0"));
    EXPECT_FALSE(server.IsRunning());

    ASSERT_TRUE(server.Start());
    EXPECT_TRUE(server.IsRunning());
    // The caller gives no port; the one really bound is known only after Start, and BaseUrl is
    // built from it.
    EXPECT_GT(server.Port(), 0);
    EXPECT_EQ(server.BaseUrl(), "http://127.0.0.1:" + std::to_string(server.Port()));
    EXPECT_FALSE(server.Start());  // already running
    server.Stop();
    EXPECT_FALSE(server.IsRunning());
    ASSERT_TRUE(server.Start());
    EXPECT_TRUE(server.IsRunning());
}

}  // namespace
