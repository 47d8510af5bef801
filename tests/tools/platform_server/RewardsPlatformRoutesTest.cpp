#include "tools/platform_server/RewardsPlatformRoutes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/http/BasicAuth.h"
#include "engine/http/HttpClient.h"
#include "engine/log/Log.h"

namespace {

using Engine::HttpClient;
using Engine::HttpRequest;
using Engine::HttpResponse;
using Tools::RewardsPlatformRoutes;

// Exceeds the 10 s that Send allows a request, so a time-out reaches the callback before polling
// stops.
constexpr double WaitSeconds = 20.0;

class RewardsPlatformRoutesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetConsole(false);
        ASSERT_TRUE(server_.Start());
        RewardsPlatformRoutes::Options options;
        // With a pair configured, the routes accept only this one; GoodAuth must build its header
        // from the same two texts.
        options.credentials = std::make_pair("svc-user", "svc-pass");
        // These tests send placeholder keys and signatures; the signature checks have their own.
        options.checkScoreSignatures = false;
        RewardsPlatformRoutes::Install(server_, options);
    }

    static std::string GoodAuth() { return Engine::BasicAuth::HeaderValue("svc-user", "svc-pass"); }

    HttpResponse Send(HttpRequest request) {
        request.timeoutSeconds = 10.0;
        std::optional<HttpResponse> received;
        // The callback stores the answer during PollUntilIdle. A request that yields none returns
        // a default response, whose status then fails the caller's check.
        client_.Send(request, [&](HttpResponse response) { received = std::move(response); });
        EXPECT_TRUE(client_.PollUntilIdle(WaitSeconds));
        return received.value_or(HttpResponse{});
    }

    // A request to the path with every query key of its table given a value, in order, and the
    // authorisation and headers the path takes.
    HttpRequest WellFormed(const RewardsPlatformRoutes::Path& path) const {
        std::string query;
        for (const auto& key : path.queryKeys) {
            // The "*" entry marks room for the caller's own keys and is not a key to send. A table
            // of a, * and b gives "a=v&b=v".
            if (key == "*") continue;
            query += (query.empty() ? "" : "&") + key + "=v";
        }
        // Paths in the table carry no leading slash, so it is added here. Without keys the
        // question mark is left out too.
        const std::string url = server_.BaseUrl() + "/" + path.path + (query.empty() ? "" : "?" + query);
        // Each POST gets the same JSON body; its "status" field is what the consent post demands.
        HttpRequest request = path.method == "POST" ? HttpRequest::Post(url, R"({"status":"authorized"})", "application/json")
                                                    : HttpRequest::Get(url);
        // Credentials go only where the table asks for them, because the score report refuses a
        // request that brings any.
        if (path.basicAuth) request.headers.emplace_back("Authorization", GoodAuth());
        // This path also needs a vd header holding exactly "true" or "false", or it answers 400.
        if (path.path == "get/sanityCheck") request.headers.emplace_back("vd", "false");
        return request;
    }

    HttpResponse Get(const std::string& pathAndQuery, std::vector<std::pair<std::string, std::string>> headers = {}) {
        HttpRequest request = HttpRequest::Get(server_.BaseUrl() + pathAndQuery);
        request.headers = std::move(headers);
        return Send(std::move(request));
    }

    Tools::PlatformServer server_;
    HttpClient client_;
};

TEST_F(RewardsPlatformRoutesTest, EveryPathAnswersItsRecordToAWellFormedRequest) {
    // The answer fields each caller reads.
    const std::vector<std::pair<std::string, std::vector<std::string>>> fields = {
        {"android/status", {"userId", "examinationRequired", "configuration", "progressTracking", "lft"}},
        {"unifiedid/status", {"shouldUseUnifiedId"}},
        {"unifiedid/token", {"advertisingToken", "identityExpires", "refreshExpires", "refreshFrom"}},
        {"unifiedid/refresh", {"advertisingToken", "identityExpires", "refreshExpires", "refreshFrom"}},
        {"rampid/status", {"shouldUseRampId"}},
        {"rampid/emailHash", {"SHA256", "SHA1", "MD5"}},
        {"webhooks/game-score", {}},
        {"post/game-key", {}},
        {"get/sanityCheck", {"isValidUser", "isFromAllowedCountry", "isUsingVpn", "fraudScore"}},
        {"android/coins-booster-configuration", {"userId", "configurationId", "parameters"}},
        {"get/shouldShowEarlyInterstitial", {"show"}},
        {"get/adUnitIds",
         {"banner_ad_unit_id", "rewarded_ad_unit_id", "interstitial_ad_unit_id", "interstitial_high_ad_unit_id",
          "interstitial_medium_ad_unit_id"}},
        {"vestrel/location/gdprState", {"useGdpr"}},
        {"ios/att-consent-configuration", {"userId", "configurationId"}},
        {"ios/track-consent", {}},
    };
    // Equal sizes, and the comparison of names by position below, tie this list to the table: a
    // path added, removed or moved there must be changed here too. An empty field list still
    // demands status 200 and a JSON object.
    ASSERT_EQ(RewardsPlatformRoutes::Paths().size(), fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const auto& path = RewardsPlatformRoutes::Paths()[i];
        SCOPED_TRACE(path.path);
        ASSERT_EQ(path.path, fields[i].first);
        const HttpResponse response = Send(WellFormed(path));
        ASSERT_EQ(response.status, 200) << response.body;
        // With exceptions turned off, unreadable JSON gives a discarded value, which fails the
        // object check instead of throwing out of the test.
        const auto body = nlohmann::json::parse(response.body, nullptr, false);
        ASSERT_TRUE(body.is_object());
        for (const auto& field : fields[i].second) EXPECT_TRUE(body.contains(field)) << field;
    }
}

TEST_F(RewardsPlatformRoutesTest, StatusAnswersTheAdVariantAndLiftOffWithTheQueryUserId) {
    const HttpResponse response = Get("/android/status?packageId=p&userId=player-7&gameVersion=1", {{"Authorization", GoodAuth()}});
    ASSERT_EQ(response.status, 200);
    const auto body = nlohmann::json::parse(response.body);
    // The user id is echoed from the query; the other values are fixed answers. Note that "lft" is
    // a text, while the limit is a number.
    EXPECT_EQ(body["userId"], "player-7");
    EXPECT_EQ(body["configuration"]["adVariant"], "local");
    EXPECT_EQ(body["lft"], "1.25");
    EXPECT_EQ(body["progressTracking"]["limit"], 0);
}

TEST_F(RewardsPlatformRoutesTest, QueryKeysMustKeepTheTableOrder) {
    struct Case {
        const char* pathAndQuery;
        int status;
    };
    // Each path has its own order. For android/status packageId stands before userId, so the
    // reverse gives 400, and a repeated or unknown key does too. For rampid/status gameVersion
    // comes before userId and idfv before idfa, unlike android/status. The score report has room
    // for free keys such as coins between game_id and signature, but not before the first or after
    // the last.
    const Case cases[] = {
        {"/android/status?packageId=a&userId=b&idfa=c&idfv=d&gameVersion=e", 200},
        // Keys may be left out; the rest keep their order.
        {"/android/status?packageId=a&idfv=d", 200},
        {"/android/status", 200},
        {"/android/status?userId=b&packageId=a", 400},
        {"/android/status?packageId=a&packageId=a", 400},
        {"/android/status?packageId=a&extra=1", 400},
        // An empty value is left out by every caller, never sent.
        {"/android/status?packageId=&userId=b", 400},
        {"/rampid/status?packageId=a&gameVersion=b&userId=c&idfv=d&idfa=e", 200},
        {"/rampid/status?packageId=a&userId=c&gameVersion=b", 400},
        // The caller's own keys go where the table leaves room, and nowhere else.
        {"/webhooks/game-score?game_id=g&score=1&coins=5&level=2&signature=s", 200},
        {"/webhooks/game-score?game_id=g&signature=s&coins=5", 400},
        {"/webhooks/game-score?coins=5&game_id=g", 400},
        {"/get/adUnitIds?packageId=a&idfv=d&c_adv=true", 200},
        {"/get/adUnitIds?packageId=a&c_adv=true&idfv=d", 400},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> headers;
        // The search matches only at the start of the text, so everything outside /webhooks gets
        // credentials. Sending them to the score report would give 400 and hide the result of the
        // order check.
        if (std::string(c.pathAndQuery).rfind("/webhooks", 0) != 0) headers.emplace_back("Authorization", GoodAuth());
        EXPECT_EQ(Get(c.pathAndQuery, headers).status, c.status) << c.pathAndQuery;
    }
}

TEST_F(RewardsPlatformRoutesTest, BasicAuthorisationIsCheckedWhereThePathTakesIt) {
    struct Case {
        const char* path;
        std::optional<std::string> authorization;
        int status;
    };
    // A missing header, a wrong password and another scheme all give 401. Unwanted credentials on
    // the score report give 400 instead, as the request itself is malformed there.
    const Case cases[] = {
        {"/android/status", std::nullopt, 401},
        {"/android/status", Engine::BasicAuth::HeaderValue("svc-user", "other"), 401},
        {"/android/status", std::string("Bearer x"), 401},
        {"/android/status", GoodAuth(), 200},
        {"/get/sanityCheck", std::nullopt, 401},
        {"/vestrel/location/gdprState", GoodAuth(), 200},
        // The score report is signed and goes without credentials: any that arrive are refused.
        {"/webhooks/game-score", std::nullopt, 200},
        {"/webhooks/game-score", GoodAuth(), 400},
    };
    for (const auto& c : cases) {
        std::vector<std::pair<std::string, std::string>> headers;
        if (c.authorization) headers.emplace_back("Authorization", *c.authorization);
        // Supplies the header this path needs, so the missing authorisation is the only thing
        // wrong with the request.
        if (std::string(c.path) == "/get/sanityCheck") headers.emplace_back("vd", "true");
        EXPECT_EQ(Get(c.path, headers).status, c.status) << c.path << " " << c.authorization.value_or("(none)");
    }
}

TEST(RewardsPlatformRoutes, WithoutAConfiguredPairAnyWellFormedPairPasses) {
    // Find takes the table's form of the path, without a leading slash, whereas the request below
    // carries the slash as it would arrive at the server.
    const auto* status = RewardsPlatformRoutes::Find("GET", "android/status");
    ASSERT_NE(status, nullptr);
    struct Case {
        std::string authorization;
        bool passes;
    };
    // Any user and password will do, but both must be non-empty, and the text after "Basic" must
    // be valid Base64 that holds a colon.
    const Case cases[] = {
        {Engine::BasicAuth::HeaderValue("any", "pair"), true},
        {Engine::BasicAuth::HeaderValue("", "pair"), false},
        {Engine::BasicAuth::HeaderValue("any", ""), false},
        {"Basic not*base64", false},
        {"Basic " + std::string("bm9jb2xvbg=="), false},  // "nocolon"
    };
    for (const auto& c : cases) {
        Tools::ServerRequest request;
        request.method = "GET";
        request.path = "/android/status";
        request.headers = {{"Authorization", c.authorization}};
        // Violation gives no value for an acceptable request, so the test negates it. Calling it
        // directly needs neither a server nor a client.
        EXPECT_EQ(!RewardsPlatformRoutes::Violation(*status, request, "").has_value(), c.passes) << c.authorization;
    }
}

TEST_F(RewardsPlatformRoutesTest, SanityCheckNeedsItsVdHeaderAndTheConsentPostNeedsItsJsonBody) {
    // The header value is compared exactly: "True" with a capital and an empty text are both
    // refused.
    for (const auto& [vd, status] : std::vector<std::pair<std::optional<std::string>, int>>{
             {"true", 200}, {"false", 200}, {"True", 400}, {"", 400}, {std::nullopt, 400}}) {
        std::vector<std::pair<std::string, std::string>> headers = {{"Authorization", GoodAuth()}};
        // A missing value sends no header at all, which is a different case from sending an empty
        // one.
        if (vd) headers.emplace_back("vd", *vd);
        EXPECT_EQ(Get("/get/sanityCheck?package=p", headers).status, status) << vd.value_or("(none)");
    }
    const std::string url = server_.BaseUrl() + "/ios/track-consent?packageId=p";
    // The JSON must contain "status", but its type is free: the number 3 passes here and a text
    // passes in the well-formed requests.
    for (const auto& [body, contentType, status] : std::vector<std::tuple<std::string, std::string, int>>{
             {R"({"status":3})", "application/json", 200},
             {R"({"other":3})", "application/json", 400},
             {"status=3", "application/x-www-form-urlencoded", 400}}) {
        HttpRequest request = HttpRequest::Post(url, body, contentType);
        request.headers.emplace_back("Authorization", GoodAuth());
        EXPECT_EQ(Send(request).status, status) << body;
    }
}

TEST_F(RewardsPlatformRoutesTest, TheRequestLogKeepsTheTargetExactlyAsSent) {
    // The escapes are chosen so that decoding and encoding again could change them. The target and
    // the raw query must keep them letter for letter, while Param decodes: "x%20y%3D" reads as "x
    // y=".
    const std::string target = "/android/status?packageId=a%2Bb&userId=x%20y%3D&idfv=%C3%A9";
    Get(target, {{"Authorization", GoodAuth()}});
    const auto requests = server_.RequestsTo("GET", "/android/status");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].target, target);
    EXPECT_EQ(requests[0].rawQuery, "packageId=a%2Bb&userId=x%20y%3D&idfv=%C3%A9");
    EXPECT_EQ(requests[0].Param("userId"), "x y=");
    EXPECT_EQ(requests[0].Header("Authorization"), GoodAuth());
}

TEST_F(RewardsPlatformRoutesTest, ScriptModesAnswerForTheirCountThenTheRouteAnswers) {
    // The ending "x2" is a repeat count. The two modes queue up, so the requests get 500, 500, one
    // unreadable body with status 200, and then the route's own answer.
    ASSERT_TRUE(RewardsPlatformRoutes::ScriptMode(server_, "GET", "/unifiedid/status", "status:500x2"));
    ASSERT_TRUE(RewardsPlatformRoutes::ScriptMode(server_, "GET", "/unifiedid/status", "garbagex1"));
    const std::vector<std::pair<std::string, std::string>> auth = {{"Authorization", GoodAuth()}};
    EXPECT_EQ(Get("/unifiedid/status", auth).status, 500);
    EXPECT_EQ(Get("/unifiedid/status", auth).status, 500);
    const HttpResponse garbage = Get("/unifiedid/status", auth);
    EXPECT_EQ(garbage.status, 200);
    EXPECT_FALSE(nlohmann::json::accept(garbage.body));
    EXPECT_EQ(nlohmann::json::parse(Get("/unifiedid/status", auth).body)["shouldUseUnifiedId"], false);

    // Everything after "body:" is sent as it stands, so the braces and quotes need no further
    // escaping.
    ASSERT_TRUE(RewardsPlatformRoutes::ScriptMode(server_, "GET", "/rampid/status", "body:{\"shouldUseRampId\":true}"));
    EXPECT_EQ(Get("/rampid/status", auth).body, "{\"shouldUseRampId\":true}");

    // Refused modes include a status below the valid range, a negative hang, an unknown word and a
    // repeat count of zero. ScriptMode reports this by returning false.
    for (const char* bad : {"status:99", "status:abc", "hang:-1", "sometimes", "status:500x0", ""})
        EXPECT_FALSE(RewardsPlatformRoutes::ScriptMode(server_, "GET", "/rampid/status", bad)) << bad;
}

TEST_F(RewardsPlatformRoutesTest, TheCoinBoosterAnswerIsThirtyAndThreeHundredUnlessScripted) {
    // The keys follow this path's own order, with gameVersion before userId; another order would
    // be answered with 400 before the parameters could be read.
    const std::string path = "/android/coins-booster-configuration?packageId=p&gameVersion=1&userId=u";
    const std::vector<std::pair<std::string, std::string>> auth = {{"Authorization", GoodAuth()}};
    EXPECT_EQ(nlohmann::json::parse(Get(path, auth).body)["parameters"], "30,300");
    // The doubled comma is deliberately odd content: the server passes it on unchanged and leaves
    // its meaning to the reader of the answer.
    ASSERT_TRUE(RewardsPlatformRoutes::ScriptMode(server_, "GET", "/android/coins-booster-configuration",
                                                  "body:{\"parameters\":\"30,,300\"}"));
    EXPECT_EQ(nlohmann::json::parse(Get(path, auth).body)["parameters"], "30,,300");
    // Removes the scripted body first, so that the 404 is not queued behind it.
    server_.ClearAllScripts();
    ASSERT_TRUE(RewardsPlatformRoutes::ScriptMode(server_, "GET", "/android/coins-booster-configuration", "status:404"));
    EXPECT_EQ(Get(path, auth).status, 404);
}

TEST(RewardsPlatformRoutes, TheServedConfigurationPointsTheGameAtThisServerUnlessItSaysOtherwise) {
    // The address is added only to a JSON object that lacks the key, and the object's other
    // entries stay.
    const auto added = nlohmann::json::parse(RewardsPlatformRoutes::WithApiBaseUrl(R"({"a":"1"})", "http://127.0.0.1:9"));
    EXPECT_EQ(added["kr_api_base_url"], "http://127.0.0.1:9");
    EXPECT_EQ(added["a"], "1");
    const std::string own = R"({"kr_api_base_url":"https://elsewhere.example"})";
    // An address already present wins, and the text comes back unchanged, which a comparison of
    // parsed values would not show. An array or text that is not JSON is likewise returned as it
    // came.
    EXPECT_EQ(RewardsPlatformRoutes::WithApiBaseUrl(own, "http://127.0.0.1:9"), own);
    EXPECT_EQ(RewardsPlatformRoutes::WithApiBaseUrl("[1,2]", "http://127.0.0.1:9"), "[1,2]");
    EXPECT_EQ(RewardsPlatformRoutes::WithApiBaseUrl("not json", "http://127.0.0.1:9"), "not json");
}

}  // namespace

namespace {

TEST_F(RewardsPlatformRoutesTest, TokenAnswersCarryTheStampsOfTheirOptions) {
    // A new Options object takes over nothing from SetUp, so the credentials and the signature
    // switch are set again.
    RewardsPlatformRoutes::Options options;
    options.credentials = std::make_pair("svc-user", "svc-pass");
    options.checkScoreSignatures = false;
    // All three stamps count from this moment: refreshFrom is the moment itself, 1800 s later is
    // 10:30 for identityExpires, and 5400 s later is 11:30 for refreshExpires. A fixed time keeps
    // the expected texts independent of the clock.
    options.tokenIssuedAt = std::chrono::system_clock::from_time_t(1772359200);  // 2026-03-01 10:00 UTC
    options.tokenIdentitySeconds = 1800;
    options.tokenRefreshSeconds = 5400;
    // Installs over the routes from SetUp; the answers below must follow these later options.
    RewardsPlatformRoutes::Install(server_, options);
    for (const char* path : {"unifiedid/token", "unifiedid/refresh"}) {
        SCOPED_TRACE(path);
        const HttpResponse response = Send(WellFormed(*RewardsPlatformRoutes::Find("GET", path)));
        ASSERT_EQ(response.status, 200);
        const auto body = nlohmann::json::parse(response.body);
        EXPECT_EQ(body["refreshFrom"], "2026-03-01T10:00:00Z");
        EXPECT_EQ(body["identityExpires"], "2026-03-01T10:30:00Z");
        EXPECT_EQ(body["refreshExpires"], "2026-03-01T11:30:00Z");
    }
}

}  // namespace
