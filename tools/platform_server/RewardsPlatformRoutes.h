#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/platform_server/PlatformServer.h"

namespace Tools {

class ScoreSignatureCheck;

// The rewards platform's API paths, served at the server's root (the API base is BaseUrl()).
// Each route checks what its callers must send and answers with the platform's answer record:
// - the query keys, in the order of the path's table (a key may be left out, none may come twice
//   or out of order; "*" in the table marks where a caller may add keys of its own);
// - Basic authorisation where the path takes it (401 without or with the wrong pair), and none
//   where it does not (400 when credentials arrive anyway, since they would leak);
// - the header vd ("true" or "false") of the sanity check, and the JSON body of the POST path;
// - the key hand-over's public key and every score report's signature (ScoreSignatureCheck).
// A request that breaks a rule gets 400 with a plain text saying why.
// The sanity check reads vd: a "true" makes the answer's isUsingVpn true and, with
// refuseVpnUsers, its isValidUser false.
class RewardsPlatformRoutes {
public:
    struct Path {
        std::string method;
        // Without the leading "/".
        std::string path;
        std::vector<std::string> queryKeys;
        bool basicAuth = true;
    };

    struct Options {
        // The Basic pair the authorising paths expect. Without one, any well-formed Basic header
        // whose user name and password are both non-empty passes.
        std::optional<std::pair<std::string, std::string>> credentials;
        // The status answer's platform user id; empty: the query's userId (or "kr-local-player").
        std::string statusUserId;
        std::string adVariant = "local";
        std::string lft = "1.25";
        bool useGdpr = false;
        bool isValidUser = true;
        bool isUsingVpn = false;
        // A sanity check whose vd header reads "true" (or that isUsingVpn marks) answers that the
        // user is not valid.
        bool refuseVpnUsers = true;
        // Key hand-overs register their keys and score reports must verify; off, both are only
        // checked for their query rules.
        bool checkScoreSignatures = true;
        // The registered keys and the verdicts; made by Install when none is given.
        std::shared_ptr<ScoreSignatureCheck> scoreSignatures;
        bool showEarlyInterstitial = false;
        bool shouldUseUnifiedId = false;
        // The stamps of the Unified ID 2.0 token and refresh answers: refreshFrom is the moment of
        // issue (the server's clock when unset), identityExpires and refreshExpires come that many
        // seconds after it.
        std::optional<std::chrono::system_clock::time_point> tokenIssuedAt;
        int tokenIdentitySeconds = 3600;
        int tokenRefreshSeconds = 7200;
        bool shouldUseRampId = false;
        std::string boosterParameters = "30,300";
    };

    // Every path of the platform API, in the order of its table.
    static const std::vector<Path>& Paths();
    static const Path* Find(std::string_view method, std::string_view path);

    // Routes every path on the server; replaces earlier handlers of the same paths.
    static void Install(PlatformServer& server, Options options);
    static void Install(PlatformServer& server);

    struct Rejection {
        // 401 for missing or wrong credentials, 400 for every other broken rule.
        int status = 400;
        std::string reason;
    };
    // The rule a request breaks, or nothing when it keeps them all. expectedAuthorization is the
    // exact header value wanted, or empty for the well-formed-pair rule.
    static std::optional<Rejection> Violation(const Path& path, const ServerRequest& request,
                                              const std::string& expectedAuthorization);

    // A remote-configuration JSON object with "kr_api_base_url" set to baseUrl when it lacks the
    // key, so that a game fetching it talks to this server; other text is returned unchanged.
    static std::string WithApiBaseUrl(const std::string& configJson, const std::string& baseUrl);

    // Scripts one path by a mode text: "ok" (nothing scripted), "status:CODE", "hang:SECONDS",
    // "broken" (truncated JSON), "garbage" (no JSON at all) or "body:TEXT"; all but "ok" and
    // "body:" may end in "xN" to apply to the next N requests only (else to all). False when the
    // mode is not one of these.
    static bool ScriptMode(PlatformServer& server, const std::string& method, const std::string& path,
                           const std::string& mode);
};

}  // namespace Tools
