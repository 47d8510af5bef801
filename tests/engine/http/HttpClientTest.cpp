#include "engine/http/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/http/BasicAuth.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackCertificate.h"
#include "tools/platform_server/PlatformServer.h"

namespace {

using Engine::HttpClient;
using Engine::HttpError;
using Engine::HttpRequest;
using Engine::HttpResponse;
using Clock = std::chrono::steady_clock;

constexpr double WaitSeconds = 20.0;

// A port that nothing listens on: bound once by a server that is then stopped.
int ClosedPort() {
    Tools::PlatformServer probe;
    EXPECT_TRUE(probe.Start());
    const int port = probe.Port();
    probe.Stop();
    return port;
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        ASSERT_TRUE(server_.Start());
    }

    std::string Url(const std::string& pathAndQuery) const { return server_.BaseUrl() + pathAndQuery; }

    HttpResponse SendAndWait(HttpRequest request) {
        std::optional<HttpResponse> received;
        client_.Send(std::move(request), [&](HttpResponse response) { received = std::move(response); });
        EXPECT_TRUE(client_.PollUntilIdle(WaitSeconds));
        EXPECT_TRUE(received.has_value());
        return received.value_or(HttpResponse{});
    }

    // Polls until the server has seen `count` requests in all; false after WaitSeconds.
    bool PollUntilServerSaw(std::size_t count) {
        const auto deadline = Clock::now() + std::chrono::duration<double>(WaitSeconds);
        while (server_.RequestCount() < count) {
            if (Clock::now() > deadline) return false;
            client_.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    // Declared first so that it outlives the client's connections.
    Tools::PlatformServer server_;
    HttpClient client_;
};

TEST_F(HttpClientTest, GetSendsHeadersAndQueryAndReturnsStatusBodyAndHeaders) {
    server_.Route("GET", "/get/data", [](const Tools::ServerRequest&) {
        Tools::ServerAnswer answer = Tools::ServerAnswer::Json(R"({"useGdpr":true})");
        answer.headers.emplace_back("X-Answer", "yes");
        return answer;
    });
    HttpRequest request = HttpRequest::Get(Url("/get/data?b=2&a=x%20y"));
    request.headers = {{"vd", "true"}, {"X-Trace", "t-1"}};

    const HttpResponse response = SendAndWait(request);

    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.error, HttpError::None);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, R"({"useGdpr":true})");
    EXPECT_EQ(response.Header("x-answer"), "yes");
    EXPECT_EQ(response.Header("Content-Type"), "application/json");
    EXPECT_TRUE(response.errorMessage.empty());

    const auto seen = server_.RequestsTo("GET", "/get/data");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].rawQuery, "b=2&a=x%20y");
    const std::vector<std::pair<std::string, std::string>> params = {{"b", "2"}, {"a", "x y"}};
    EXPECT_EQ(seen[0].params, params);
    EXPECT_EQ(seen[0].Header("vd"), "true");
    EXPECT_EQ(seen[0].Header("x-trace"), "t-1");
    EXPECT_TRUE(seen[0].body.empty());
}

TEST_F(HttpClientTest, PostSendsRawBodyWithItsContentType) {
    server_.Route("POST", "/ios/track-consent", [](const Tools::ServerRequest& request) {
        return Tools::ServerAnswer::Json("echo:" + request.body, 201);
    });
    const std::string body = R"({"status":"authorized","note":"a&b=c"})";
    HttpRequest request = HttpRequest::Post(Url("/ios/track-consent?packageId=p"), body, "application/json");
    request.headers = {{"Authorization", Engine::BasicAuth::HeaderValue("user", "pass")}};

    const HttpResponse response = SendAndWait(request);

    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, "echo:" + body);
    const auto seen = server_.RequestsTo("POST", "/ios/track-consent");
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].body, body);
    EXPECT_EQ(seen[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(seen[0].Header("Authorization"), "Basic dXNlcjpwYXNz");
    EXPECT_EQ(seen[0].Param("packageId"), "p");
    EXPECT_FALSE(seen[0].HasHeader("Expect"));
}

TEST_F(HttpClientTest, ErrorStatusesAreReportedWithTheirCodeAndNeverAsSuccess) {
    for (const int code : {400, 401, 404, 500, 503}) {
        server_.ClearAllScripts();
        server_.ScriptAnswer("GET", "/status", Tools::ServerAnswer::Status(code, "nope"));
        const HttpResponse response = SendAndWait(HttpRequest::Get(Url("/status")));
        EXPECT_FALSE(response.Ok()) << code;
        EXPECT_EQ(response.error, HttpError::Status) << code;
        EXPECT_EQ(response.status, code);
        EXPECT_EQ(response.errorMessage, "HTTP " + std::to_string(code));
    }
}

TEST_F(HttpClientTest, RedirectIsFollowedToTheFinalAnswer) {
    Tools::ServerAnswer moved = Tools::ServerAnswer::Status(302);
    moved.headers.emplace_back("Location", "/new");
    server_.ScriptAnswer("GET", "/old", moved);
    server_.ScriptBody("GET", "/new", "here");

    const HttpResponse response = SendAndWait(HttpRequest::Get(Url("/old")));

    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "here");
}

TEST_F(HttpClientTest, AnswerBodiesLongerThanTheCapFailAsTooLargeWithoutABody) {
    constexpr std::size_t Cap = 64 * 1024;
    server_.ScriptBody("GET", "/announced", std::string(Cap + 1, 'a'), "text/plain");  // with its length
    server_.ScriptEndlessBody("GET", "/endless");                                       // chunked, no length
    server_.ScriptBody("GET", "/exact", std::string(Cap, 'b'), "text/plain");
    struct Case {
        const char* path;
        std::size_t cap;
        bool fits;
    };
    const Case cases[] = {
        {"/announced", Cap, false},
        {"/endless", Cap, false},
        {"/exact", Cap, true},
        {"/exact", Cap - 1, false},
        // The default holds any answer the services send, and still ends an endless one.
        {"/exact", 0, true},
        {"/exact", std::numeric_limits<std::size_t>::max(), true},
        {"/endless", HttpRequest::DefaultMaxBodyBytes, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " capped at " + std::to_string(c.cap));
        HttpRequest request = HttpRequest::Get(Url(c.path));
        request.maxBodyBytes = c.cap;
        request.timeoutSeconds = 10.0;  // an endless body that is not cut ends as a time-out
        const HttpResponse response = SendAndWait(request);
        if (c.fits) {
            EXPECT_TRUE(response.Ok()) << response.errorMessage;
            EXPECT_EQ(response.body.size(), Cap);
            continue;
        }
        EXPECT_EQ(response.error, HttpError::TooLarge);
        EXPECT_EQ(response.status, 200);
        EXPECT_TRUE(response.body.empty());
        EXPECT_NE(response.errorMessage.find(std::to_string(c.cap)), std::string::npos) << response.errorMessage;
    }
}

TEST_F(HttpClientTest, LineBreaksInAHeaderRefuseTheRequestUnsentAndUnquoted) {
    struct Case {
        const char* what;
        std::string name;
        std::string value;
        std::string contentType;
    };
    const Case cases[] = {
        {"CR LF in a value", "X-Token", "SECRET-1\r\nX-Injected: 1", ""},
        {"LF alone in a value", "X-Token", "SECRET-2\nX-Injected: 1", ""},
        {"CR alone in a value", "X-Token", "SECRET-3\rX-Injected: 1", ""},
        {"NUL in a value", "X-Token", std::string("SECRET-4\0tail", 13), ""},
        {"CR LF in a name", "X-Token\r\nX-Injected", "SECRET-5", ""},
        {"CR LF in the content type", "X-Token", "SECRET-6", "text/plain\r\nX-Injected: 1"},
    };
    Testing::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpRequest request = HttpRequest::Post(Url("/post"), "body", c.contentType);
        request.headers = {{"X-Fine", "a b"}, {c.name, c.value}};
        const HttpResponse response = SendAndWait(request);
        EXPECT_EQ(response.error, HttpError::InvalidRequest);
        EXPECT_EQ(response.status, 0);
        EXPECT_NE(response.errorMessage.find("line feed"), std::string::npos) << response.errorMessage;
        EXPECT_EQ(response.errorMessage.find("SECRET"), std::string::npos) << response.errorMessage;
    }
    EXPECT_EQ(server_.RequestCount(), 0u);
    EXPECT_EQ(log.All().find("SECRET"), std::string::npos) << log.All();

    server_.ScriptBody("POST", "/post", "fine");
    HttpRequest plain = HttpRequest::Post(Url("/post"), "body", "text/plain");
    plain.headers = {{"X-Fine", "a b\tc"}};
    EXPECT_TRUE(SendAndWait(plain).Ok());
}

TEST_F(HttpClientTest, RequestsThatBeganOnHttpsAreNeverRedirectedToHttp) {
    const Testing::LoopbackCertificate certificate = Testing::LoopbackCertificate::Make();
    ASSERT_FALSE(certificate.certificatePem.empty());
    Tools::PlatformServer secure;
    ASSERT_TRUE(secure.StartTls({certificate.certificatePem, certificate.keyPem}));
    server_.ScriptBody("GET", "/new", "over plain http");
    secure.ScriptBody("GET", "/new", "still secure");
    HttpClient client(HttpClient::Options{certificate.certificatePem});

    struct Case {
        std::string location;
        bool followed;
    };
    const Case cases[] = {
        {Url("/new"), false},
        {"HTTP://127.0.0.1:" + std::to_string(server_.Port()) + "/new", false},
        {"/new", true},
        {secure.BaseUrl() + "/new", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        Tools::ServerAnswer moved = Tools::ServerAnswer::Status(302);
        moved.headers.emplace_back("Location", c.location);
        secure.ClearScript("GET", "/old");
        secure.ScriptAnswer("GET", "/old", moved);
        std::optional<HttpResponse> received;
        client.Send(HttpRequest::Get(secure.BaseUrl() + "/old"), [&](HttpResponse r) { received = std::move(r); });
        ASSERT_TRUE(client.PollUntilIdle(WaitSeconds));
        ASSERT_TRUE(received.has_value());
        if (c.followed) {
            EXPECT_TRUE(received->Ok()) << received->errorMessage;
            EXPECT_EQ(received->body, "still secure");
        } else {
            EXPECT_EQ(received->error, HttpError::Connection);
            EXPECT_NE(received->body, "over plain http");
            EXPECT_NE(received->errorMessage.find("away from https"), std::string::npos) << received->errorMessage;
        }
    }
    EXPECT_EQ(server_.RequestCount(), 0u) << "nothing may reach the plain server";
}

TEST_F(HttpClientTest, ServerHangingPastTheTimeOutIsReportedAsTimeOut) {
    server_.ScriptHang("GET", "/slow", 30.0);
    HttpRequest request = HttpRequest::Get(Url("/slow"));
    request.timeoutSeconds = 0.5;

    const auto started = Clock::now();
    const HttpResponse response = SendAndWait(request);
    const double elapsed = std::chrono::duration<double>(Clock::now() - started).count();

    EXPECT_EQ(response.error, HttpError::Timeout);
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.errorMessage.empty());
    EXPECT_LT(elapsed, 10.0);  // far below the server's 30 s hang
}

TEST_F(HttpClientTest, ZeroNegativeOrNaNTimeOutMeansTheDefaultNotAnInstantFailure) {
    server_.ScriptBody("GET", "/ok", "fine");
    for (const double timeout : {0.0, -1.0, std::nan("")}) {
        HttpRequest request = HttpRequest::Get(Url("/ok"));
        request.timeoutSeconds = timeout;
        const HttpResponse response = SendAndWait(request);
        EXPECT_TRUE(response.Ok()) << timeout << ": " << response.errorMessage;
        EXPECT_EQ(response.body, "fine");
    }
}

TEST_F(HttpClientTest, TransportFailuresAreConnectionErrorsWithLibcurlsMessage) {
    const std::string urls[] = {
        "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/refused",
        "not a url at all",
        "ftp://127.0.0.1/file",  // only http and https are allowed
    };
    for (const auto& url : urls) {
        const HttpResponse response = SendAndWait(HttpRequest::Get(url));
        EXPECT_EQ(response.error, HttpError::Connection) << url;
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_FALSE(response.errorMessage.empty()) << url;
    }
}

TEST_F(HttpClientTest, CancelledRequestReportsCancelledOnTheNextPollOnly) {
    server_.ScriptHang("GET", "/slow", 30.0);
    int calls = 0;
    HttpResponse received;
    const HttpClient::RequestId id = client_.Send(HttpRequest::Get(Url("/slow")), [&](HttpResponse response) {
        ++calls;
        received = std::move(response);
    });
    ASSERT_TRUE(PollUntilServerSaw(1));

    EXPECT_TRUE(client_.Cancel(id));
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(client_.Cancel(id));
    client_.Poll();

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received.error, HttpError::Cancelled);
    EXPECT_EQ(client_.Pending(), 0u);
    EXPECT_FALSE(client_.Cancel(id));
    EXPECT_FALSE(client_.Cancel(id + 1000));
}

TEST_F(HttpClientTest, ThrowingCallbackIsContainedAndTheOthersStillRun) {
    Testing::LogCapture log;
    server_.ScriptBody("GET", "/ok", "fine");
    int others = 0;
    client_.Send(HttpRequest::Get(Url("/ok")), [](HttpResponse) { throw std::runtime_error("boom"); });
    client_.Send(HttpRequest::Get(Url("/ok")), [&](HttpResponse) { ++others; });

    EXPECT_NO_THROW(EXPECT_TRUE(client_.PollUntilIdle(WaitSeconds)));

    EXPECT_EQ(others, 1);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(HttpClientTest, DestroyingTheClientDropsPendingCallbacks) {
    server_.ScriptHang("GET", "/slow", 30.0);
    int calls = 0;
    {
        HttpClient client;
        client.Send(HttpRequest::Get(Url("/slow")), [&](HttpResponse) { ++calls; });
        client.Poll();
        client.Send(HttpRequest::Get("not a url"), [&](HttpResponse) { ++calls; });
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, LogNamesMethodHostAndPathButNoQueryHeaderOrCredential) {
    Testing::LogCapture log;
    const std::string query = "?userId=USER-ID-7731&idfa=ADV-ID-4410";
    const std::string authorization = Engine::BasicAuth::HeaderValue("kit-user", "hunter2secret");
    server_.ScriptStatus("GET", "/get/sanityCheck", 404);
    server_.ScriptHang("GET", "/webhooks/game-score", 30.0);
    server_.ScriptBody("GET", "/ok", "fine");

    std::vector<HttpRequest> requests = {
        HttpRequest::Get(Url("/get/sanityCheck" + query)),
        HttpRequest::Get(Url("/webhooks/game-score" + query)),
        HttpRequest::Get(Url("/ok" + query)),
        HttpRequest::Get("http://kit-user:hunter2secret@127.0.0.1:" + std::to_string(ClosedPort()) + "/refused" + query),
        HttpRequest::Post(Url("/post/x" + query), "BODY-SECRET-55", "text/plain"),
    };
    for (auto& request : requests) {
        request.timeoutSeconds = 0.5;
        request.headers = {{"Authorization", authorization}, {"vd", "HEADER-SECRET-9"}};
        client_.Send(request, [](HttpResponse) {});
    }
    ASSERT_TRUE(client_.PollUntilIdle(WaitSeconds));

    const std::string all = log.All();
    for (const std::string& secret : std::vector<std::string>{"USER-ID-7731", "ADV-ID-4410", "userId", "hunter2secret", "kit-user",
                                     authorization.substr(6), "HEADER-SECRET-9", "BODY-SECRET-55"})
        EXPECT_EQ(all.find(secret), std::string::npos) << secret << " in:\n" << all;
    EXPECT_TRUE(log.Contains("GET " + server_.BaseUrl() + "/get/sanityCheck")) << all;
    EXPECT_TRUE(log.Contains("/webhooks/game-score")) << all;
    EXPECT_TRUE(log.Contains("/refused")) << all;
    EXPECT_TRUE(log.Contains("POST " + server_.BaseUrl() + "/post/x")) << all;
}

TEST(HttpClient, CompletionsRunOnlyInsidePollOnThePollingThread) {
    Engine::Log::SetConsole(false);
    Tools::PlatformServer server;
    ASSERT_TRUE(server.Start());
    server.ScriptBody("GET", "/ok", "fine");
    server.ScriptStatus("GET", "/missing", 404);
    const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/refused";

    struct Call {
        std::thread::id thread;
        bool insidePoll;
        int pollNumber;
    };
    std::vector<Call> calls;
    int callsDuringSend = 0;
    int followUpPoll = -1;
    std::thread::id pollingThread;

    std::thread worker([&] {
        pollingThread = std::this_thread::get_id();
        HttpClient client;
        bool insidePoll = false;
        int pollNumber = 0;
        const auto record = [&] { calls.push_back({std::this_thread::get_id(), insidePoll, pollNumber}); };

        client.Send(HttpRequest::Get(server.BaseUrl() + "/ok"), [&](HttpResponse) {
            record();
            // Sent from a callback: answered on a later Poll, never inside this one.
            const int sentIn = pollNumber;
            client.Send(HttpRequest::Get(server.BaseUrl() + "/ok"), [&, sentIn](HttpResponse) {
                record();
                followUpPoll = pollNumber > sentIn ? pollNumber : -2;
            });
        });
        client.Send(HttpRequest::Get(server.BaseUrl() + "/missing"), [&](HttpResponse) { record(); });
        client.Send(HttpRequest::Get(refused), [&](HttpResponse) { record(); });
        client.Send(HttpRequest::Get("not a url"), [&](HttpResponse) { record(); });
        callsDuringSend = static_cast<int>(calls.size());

        // Answers arrive meanwhile; nothing may be delivered without a Poll.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (!calls.empty()) return;

        const auto deadline = Clock::now() + std::chrono::duration<double>(WaitSeconds);
        while (client.Pending() > 0 && Clock::now() < deadline) {
            ++pollNumber;
            insidePoll = true;
            client.Poll();
            insidePoll = false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    worker.join();

    EXPECT_EQ(callsDuringSend, 0);
    ASSERT_EQ(calls.size(), 5u);
    for (const auto& call : calls) {
        EXPECT_EQ(call.thread, pollingThread);
        EXPECT_NE(call.thread, std::this_thread::get_id());
        EXPECT_TRUE(call.insidePoll);
    }
    EXPECT_GT(followUpPoll, 0);
}

}  // namespace
