/*
 * Serves the platform's paths from one table: Install walks Paths() and gives each row a handler
 * that runs Violation, then the key or signature step for the two paths that have one, and last
 * AnswerFor, whose JSON goes out with status 200. The first step that objects ends the request, so
 * AnswerFor can rely on a query and headers that already passed. The handlers share one constant
 * Options object and, through it, one ScoreSignatureCheck, which is how a key registered on one
 * path is found by a report on another. ScriptMode and WithApiBaseUrl work apart from these
 * handlers, on the server's scripting calls and on configuration text.
 */
#include "tools/platform_server/RewardsPlatformRoutes.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <memory>

#include <nlohmann/json.hpp>

#include "tools/platform_server/Base64Text.h"
#include "tools/platform_server/ScoreSignatureCheck.h"

namespace Tools {
namespace {

using Json = nlohmann::json;

// Matched as a table entry in QueryViolation; it marks a position, not a key that callers are
// expected to send.
constexpr const char* Open = "*";

// Gives the reason the Authorization header fails, or nothing when it passes. With an expected
// value the whole header must match byte for byte; without one only the form is judged.
std::optional<std::string> AuthorizationViolation(const ServerRequest& request, const std::string& expected) {
    if (!request.HasHeader("Authorization")) return "Basic authorisation required";
    const std::string value = request.Header("Authorization");
    if (!expected.empty()) {
        if (value != expected) return "wrong Basic credentials";
        return std::nullopt;
    }
    constexpr std::string_view prefix = "Basic ";
    // compare clamps to the length of value, so a header shorter than the prefix counts as a
    // mismatch and the substr on the next line is reached only with at least six characters.
    if (value.compare(0, prefix.size(), prefix) != 0) return "Basic authorisation required";
    const std::optional<std::string> pair = Base64Decode(std::string_view(value).substr(prefix.size()));
    // A failed decode is folded into npos, so the test below stops at its first condition and
    // never dereferences an empty pair.
    const std::size_t colon = pair ? pair->find(':') : std::string::npos;
    // The first colon splits the pair, and both sides must be non-empty: "a:b" passes (colon 1,
    // size 3), while ":b" fails on colon 0 and "a:" fails because 1 + 1 equals its size. Further
    // colons belong to the password.
    if (colon == std::string::npos || colon == 0 || colon + 1 == pair->size()) return "malformed Basic credentials";
    return std::nullopt;
}

// Walks the pairs in the order sent while next moves forward through the table, so keys may be
// skipped but not taken back. For game-score, game_id sets next to 1; an own key then jumps to the
// "*" at position 9, after which score (position 6) is out of order but signature (position 10)
// still fits.
std::optional<std::string> QueryViolation(const RewardsPlatformRoutes::Path& route, const ServerRequest& request) {
    std::size_t next = 0;  // the first table position a key may still take
    std::vector<std::string> seen;
    for (const auto& [key, value] : request.params) {
        for (const auto& earlier : seen)
            if (earlier == key) return "query key '" + key + "' sent twice";
        seen.push_back(key);
        // An empty value is refused, so in AnswerFor an empty Param means that the key was absent.
        if (value.empty()) return "query key '" + key + "' sent without a value";
        std::size_t at = next;
        while (at < route.queryKeys.size() && route.queryKeys[at] != key) ++at;
        if (at < route.queryKeys.size()) {
            next = at + 1;
            continue;
        }
        // The key was not found from next onwards. A search of the whole table tells a known key
        // that came too late from one the table does not list, which decides the reason given.
        bool known = false;
        for (const auto& k : route.queryKeys) known = known || k == key;
        if (known) return "query key '" + key + "' out of order";
        // A key of the caller's own: only where the table leaves room, and it keeps that place.
        std::size_t open = next;
        while (open < route.queryKeys.size() && route.queryKeys[open] != Open) ++open;
        if (open == route.queryKeys.size()) return "unexpected query key '" + key + "'";
        // next stays on the "*" instead of moving past it, so several own keys may follow one
        // another there. Once a later table key has been taken, the search above finds no "*" and
        // refuses them.
        next = open;
    }
    return std::nullopt;
}

std::string IsoUtc(std::chrono::system_clock::time_point at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm civil{};
    // gmtime_r fills the caller's own struct, whereas gmtime would share a static one between
    // threads.
    gmtime_r(&seconds, &civil);
    char text[32];
    // The text takes 20 characters and a terminator for a four-digit year, well within the buffer.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &civil);
    return text;
}

Json TokenAnswer(const std::string& token, const RewardsPlatformRoutes::Options& o) {
    // The clock is read once, so the three stamps keep their exact distances: with the default
    // options, a token issued at 12:00:00 has identityExpires 13:00:00 and refreshExpires
    // 14:00:00.
    const auto issued = o.tokenIssuedAt.value_or(std::chrono::system_clock::now());
    return Json{{"advertisingToken", token},
                {"identityExpires", IsoUtc(issued + std::chrono::seconds(o.tokenIdentitySeconds))},
                {"refreshExpires", IsoUtc(issued + std::chrono::seconds(o.tokenRefreshSeconds))},
                {"refreshFrom", IsoUtc(issued)}};
}

// Picks the answer by the path as written in the table, without the leading "/". Apart from the
// options it depends only on the request and, for tokens without a fixed issue time, on the clock.
Json AnswerFor(const std::string& path, const ServerRequest& request, const RewardsPlatformRoutes::Options& o) {
    if (path == "android/status") {
        std::string userId = o.statusUserId;
        // The configured id wins over the query's, and the fixed name is the last resort, so the
        // answer's userId is never empty.
        if (userId.empty()) userId = request.Param("userId");
        if (userId.empty()) userId = "kr-local-player";
        return Json{{"userId", userId},
                    {"examinationRequired", false},
                    {"configuration", {{"adVariant", o.adVariant}}},
                    {"progressTracking", {{"limit", 0}}},
                    {"lft", o.lft}};
    }
    if (path == "unifiedid/status") return Json{{"shouldUseUnifiedId", o.shouldUseUnifiedId}};
    if (path == "unifiedid/token") return TokenAnswer("local-uid2-token", o);
    if (path == "unifiedid/refresh") return TokenAnswer("local-uid2-token-refreshed", o);
    if (path == "rampid/status") return Json{{"shouldUseRampId", o.shouldUseRampId}};
    if (path == "rampid/emailHash") {
        // The hashes of "player@ricolith.test".
        return Json{{"SHA256", "6ad1ea57131cf4033b0095d34fe0095590b4779676b904998b0b003a07079009"},
                    {"SHA1", "f9816b404e56244e60c6390f6daf8a87439725ee"},
                    {"MD5", "d821923dc061da07def3cbe4201685e4"}};
    }
    if (path == "webhooks/game-score") {
        const std::string score = request.Param("score");
        // The reported score comes back unchanged as a JSON string, not a number; a report without
        // one gets "0".
        return Json{{"balance", score.empty() ? "0" : score}};
    }
    if (path == "post/game-key") return Json::object();
    if (path == "get/sanityCheck") {
        // Violation has already limited vd to "true" or "false", so comparing with "true" covers
        // both cases. The option can mark a user as VPN even when the header says "false".
        const bool usingVpn = o.isUsingVpn || request.Header("vd") == "true";
        // With the default options, vd "true" gives isValidUser false and fraudScore "75", and vd
        // "false" gives true and "0". With refuseVpnUsers off, the user stays valid while
        // isUsingVpn and fraudScore still report the VPN.
        return Json{{"isValidUser", o.isValidUser && !(o.refuseVpnUsers && usingVpn)},
                    {"isFromAllowedCountry", true},
                    {"isUsingVpn", usingVpn},
                    {"fraudScore", usingVpn ? "75" : "0"}};
    }
    if (path == "android/coins-booster-configuration")
        return Json{{"userId", request.Param("userId")},
                    {"configurationId", "coin-booster-local"},
                    {"parameters", o.boosterParameters}};
    if (path == "get/shouldShowEarlyInterstitial") return Json{{"show", o.showEarlyInterstitial}};
    if (path == "get/adUnitIds")
        return Json{{"banner_ad_unit_id", "local-banner"},
                    {"rewarded_ad_unit_id", "local-rewarded"},
                    {"interstitial_ad_unit_id", "local-interstitial"},
                    {"interstitial_high_ad_unit_id", "local-interstitial-high"},
                    {"interstitial_medium_ad_unit_id", "local-interstitial-medium"}};
    if (path == "vestrel/location/gdprState") return Json{{"useGdpr", o.useGdpr}};
    if (path == "ios/att-consent-configuration")
        return Json{{"userId", ""}, {"configurationId", "att-local"}};
    // Reached by ios/track-consent, which has no branch of its own. A row added to Paths() without
    // a branch here also answers with an empty object.
    return Json::object();
}

// "xN" at the end of a mode: the count, and the mode without it.
int TakeCount(std::string& mode) {
    // For "status:500x3" the last x is at index 10, so the count is 3 and mode becomes
    // "status:500". Without a usable count, mode is left whole and Forever is returned, so in
    // "brokenx0" the suffix stays and the text no longer equals "broken".
    const std::size_t x = mode.rfind('x');
    if (x == std::string::npos || x + 1 == mode.size()) return PlatformServer::Forever;
    const std::string digits = mode.substr(x + 1);
    char* end = nullptr;
    const long count = std::strtol(digits.c_str(), &end, 10);
    // The upper bound also catches overflow, because strtol then returns the largest long, and it
    // keeps the cast to int in range.
    if (*end != '\0' || count < 1 || count > 1000000) return PlatformServer::Forever;
    mode.erase(x);
    return static_cast<int>(count);
}

}  // namespace

const std::vector<RewardsPlatformRoutes::Path>& RewardsPlatformRoutes::Paths() {
    // Built once, on first use, and constant afterwards, so the pointers Find returns stay valid
    // for callers. The order of keys within a row is what QueryViolation enforces, and it differs
    // between rows: idfa comes before idfv for unifiedid but after it for rampid.
    static const std::vector<Path> paths = {
        {"GET", "android/status", {"packageId", "userId", "idfa", "idfv", "gameVersion"}},
        {"GET", "unifiedid/status", {"packageId", "userId", "idfa", "idfv", "gameVersion"}},
        {"GET", "unifiedid/token", {"packageId", "userId", "idfa", "idfv", "gameVersion"}},
        {"GET", "unifiedid/refresh", {"packageId", "userId", "idfa", "idfv", "gameVersion"}},
        {"GET", "rampid/status", {"packageId", "gameVersion", "userId", "idfv", "idfa"}},
        {"GET", "rampid/emailHash", {"packageId", "gameVersion", "userId", "idfv", "idfa"}},
        {"GET",
         "webhooks/game-score",
         {"game_id", "timestamp", "gameVersion", "gaid", "user_id", "idfv", "score", "amount", "isNewRecord", Open,
          "signature"},
         false},
        {"GET", "post/game-key", {"applicationId", "gameVersion", "gaid", "userId", "idfv", "publicKey"}},
        {"GET", "get/sanityCheck", {"package", "gameVersion", "gaid", "user_id", "idfv", Open}},
        {"GET", "android/coins-booster-configuration", {"packageId", "gameVersion", "userId"}},
        {"GET", "get/shouldShowEarlyInterstitial", {"packageId", "gameVersion", "googleAdId", "user_id", "idfv", Open}},
        {"GET", "get/adUnitIds", {"packageId", "gameVersion", "googleAdId", "userId", "idfv", Open}},
        {"GET", "vestrel/location/gdprState", {}},
        {"GET", "ios/att-consent-configuration", {"packageId", "gameVersion", "idfv"}},
        {"POST", "ios/track-consent", {"packageId", "gameVersion", "idfv"}},
    };
    return paths;
}

// Both parts must match exactly, and the path is given without its leading "/"; nullptr means that
// the table has no such row.
const RewardsPlatformRoutes::Path* RewardsPlatformRoutes::Find(std::string_view method, std::string_view path) {
    for (const auto& p : Paths())
        if (p.method == method && p.path == path) return &p;
    return nullptr;
}

// Rules are tried in a fixed order, credentials, query, vd header, body, and only the first one
// broken is reported. A request with both bad credentials and a bad query therefore gets 401, not
// 400.
std::optional<RewardsPlatformRoutes::Rejection> RewardsPlatformRoutes::Violation(
    const Path& path, const ServerRequest& request, const std::string& expectedAuthorization) {
    if (path.basicAuth) {
        if (auto why = AuthorizationViolation(request, expectedAuthorization)) return Rejection{401, *why};
    } else if (request.HasHeader("Authorization")) {
        return Rejection{400, "this path takes no authorisation"};
    }
    if (auto why = QueryViolation(path, request)) return Rejection{400, *why};
    if (path.path == "get/sanityCheck") {
        const std::string vd = request.Header("vd");
        if (vd != "true" && vd != "false") return Rejection{400, "header vd must be \"true\" or \"false\""};
    }
    if (path.method == "POST") {
        // Only the start is compared, so a parameter such as "; charset=utf-8" may follow the
        // type.
        if (request.Header("Content-Type").rfind("application/json", 0) != 0)
            return Rejection{400, "the body must be application/json"};
        // With exceptions turned off, a body that does not parse yields a discarded value, which
        // is_object() below rejects like any other non-object.
        const Json body = Json::parse(request.body, nullptr, false);
        if (!body.is_object() || !body.contains("status"))
            return Rejection{400, "the body must be a JSON object with \"status\""};
    }
    return std::nullopt;
}

void RewardsPlatformRoutes::Install(PlatformServer& server) { Install(server, Options{}); }

void RewardsPlatformRoutes::Install(PlatformServer& server, Options options) {
    // Must happen before the options become constant, so that each handler sees the same instance.
    // A caller who wants to read the counters or keys passes in an instance of their own.
    if (!options.scoreSignatures) options.scoreSignatures = std::make_shared<ScoreSignatureCheck>();
    auto shared = std::make_shared<const Options>(std::move(options));
    // Encoded once for all routes. An empty string stands for "no fixed pair" and selects the form
    // check in AuthorizationViolation; a configured pair cannot be mistaken for it, since the
    // prefix is always there.
    const std::string expected =
        shared->credentials ? "Basic " + Base64Encode(shared->credentials->first + ":" + shared->credentials->second)
                            : std::string();
    for (const Path& route : Paths()) {
        // Everything is captured by value, the options through their shared_ptr, so the handler
        // does not depend on anything local to Install.
        server.Route(route.method, "/" + route.path, [route, shared, expected](const ServerRequest& request) {
            if (auto rejection = Violation(route, request, expected))
                return ServerAnswer::Status(rejection->status, rejection->reason);
            // Runs only after Violation passed, so a request with a broken query neither replaces
            // a key nor changes the counters.
            if (shared->checkScoreSignatures) {
                std::optional<std::string> refusal;
                if (route.path == "post/game-key") refusal = shared->scoreSignatures->Register(request);
                if (route.path == "webhooks/game-score") refusal = shared->scoreSignatures->Verify(request);
                if (refusal) return ServerAnswer::Status(400, *refusal);
            }
            return ServerAnswer::Json(AnswerFor(route.path, request, *shared).dump());
        });
    }
}

std::string RewardsPlatformRoutes::WithApiBaseUrl(const std::string& configJson, const std::string& baseUrl) {
    Json config = Json::parse(configJson, nullptr, false);
    // An existing kr_api_base_url is kept whatever its value, and the original text is returned
    // untouched. Only when the key is added is the text written anew, with four-space indentation
    // and sorted keys.
    if (!config.is_object() || config.contains("kr_api_base_url")) return configJson;
    config["kr_api_base_url"] = baseUrl;
    return config.dump(4);
}

bool RewardsPlatformRoutes::ScriptMode(PlatformServer& server, const std::string& method, const std::string& path,
                                       const std::string& modeText) {
    if (modeText == "ok") return true;
    // Tested before TakeCount, so a body text that happens to end in something like "x3" is kept
    // whole.
    if (modeText.rfind("body:", 0) == 0) {
        server.ScriptBody(method, path, modeText.substr(5));
        return true;
    }
    std::string mode = modeText;
    const int times = TakeCount(mode);
    if (mode == "broken" || mode == "garbage") {
        server.ScriptBrokenBody(method, path, mode == "broken" ? BrokenBody::TruncatedJson : BrokenBody::Garbage, times);
        return true;
    }
    return server.ScriptStatusOrHang(method, path, mode, times);
}

}  // namespace Tools
