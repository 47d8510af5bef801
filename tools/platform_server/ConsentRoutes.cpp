/*
 * Registers fixed answers for the consent endpoints and turns mode words into scripted steps on
 * the same server. Install sets the handlers that give the normal answers; Script queues steps
 * that take precedence over them, or clears them for "ok". The server holds the state, so nothing
 * is kept here.
 */
#include "tools/platform_server/ConsentRoutes.h"


#include "tools/platform_server/PlatformServer.h"

namespace Tools {
namespace {

// In a raw literal each \r\n stays a JSON escape. The real line breaks fall between entries, where
// JSON allows white space.
constexpr const char* TextsFile = R"({"data":[
{"name":"main_text","text":"Hi! With your consent we use data from your device to improve the game and to show you more relevant ads. Write to privacy@morvane.example to change your mind."},
{"name":"analytics_text","text":"Facebook, Google and Morvane"},
{"name":"ads_text","text":"AppLovin, Google, Fyber, Unity Ads, ironSource, Vungle, Inmobi, AdColony and Facebook"},
{"name":"links_to_partners","text":"Here are links to our partners' privacy policies:\r\nhttps://morvane.example/privacy-policy\r\n\r\nhttps://policies.google.com/privacy\r\n\r\nHow your data makes this game better!\r\nThanks for coming in here!"}]})";

// Checks the form only: the exact prefix "Basic " and at least one character after it. The
// credentials are neither decoded nor compared.
bool HasBasicCredentials(const ServerRequest& request) {
    const std::string value = request.Header("Authorization");
    return value.rfind("Basic ", 0) == 0 && value.size() > 6;
}

}  // namespace

void ConsentRoutes::Install(PlatformServer& server) {
    server.Route("GET", GDPR_PATH, [](const ServerRequest& request) {
        if (!HasBasicCredentials(request)) return ServerAnswer::Status(401, "credentials required");
        return ServerAnswer::Json(R"({"useGdpr":true})");
    });
    server.Route("GET", CALIFORNIA_PATH, [](const ServerRequest&) { return ServerAnswer::Json(R"({"isCalifornia":false})"); });
    for (const char* path : {TEXTS_PATH_MORVANE, TEXTS_PATH_KQE})
        server.Route("GET", path, [](const ServerRequest&) { return ServerAnswer::Json(TextsFile); });
    server.Route("GET", ATT_CONFIGURATION_PATH, [](const ServerRequest& request) {
        if (!HasBasicCredentials(request)) return ServerAnswer::Status(401, "credentials required");
        return ServerAnswer::Json(R"({"userId":"local-user","configurationId":"default"})");
    });
    server.Route("POST", ATT_REPORT_PATH, [](const ServerRequest& request) {
        if (!HasBasicCredentials(request)) return ServerAnswer::Status(401, "credentials required");
        return ServerAnswer::Json(R"({"ok":true})");
    });
}

bool ConsentRoutes::Script(PlatformServer& server, const std::string& path, const std::string& key, const std::string& mode) {
    const std::string method = "GET";
    if (mode == "ok") {
        server.ClearScript(method, path);
        return true;
    }
    if (mode == "true" || mode == "false") {
        server.ScriptBody(method, path, "{\"" + key + "\":" + mode + "}");
        return true;
    }
    if (mode == "broken") {
        // For the key useGdpr the body is {"useGdpr":tr, which no JSON parser accepts.
        server.ScriptBody(method, path, "{\"" + key + "\":tr");
        return true;
    }
    if (mode == "contains") {
        // Valid JSON in which the key's name occurs only inside a value, so a plain text search
        // finds it but a member lookup does not.
        server.ScriptBody(method, path, "{\"error\":\"" + key + " is not available\"}");
        return true;
    }
    // Other words go to the server's own parser, which returns false for what it does not know.
    return server.ScriptStatusOrHang(method, path, mode);
}

const char* ConsentRoutes::ModeHelp() { return "true, false, ok, status:CODE, hang:SECONDS, broken or contains"; }

}  // namespace Tools
