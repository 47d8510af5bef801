#include "tools/autoplay/LocalPlatform.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>
#include <unistd.h>

#include <fmt/format.h>

#include "tools/platform_server/AdUnitIdsRoutes.h"
#include "tools/platform_server/ConsentRoutes.h"
#include "tools/platform_server/PlatformServer.h"
#include "tools/platform_server/RewardsPlatformRoutes.h"

namespace Autoplay {

namespace {

constexpr const char* kOverrideVariable = "RICOLITH_CONFIGS_OVERRIDE";
constexpr const char* kPackageId = "com.ricolith.game";

// What the remote configuration answers: the services' switches, none of the game's tuning, so
// that the bot plays the same board with or without the server.
constexpr const char* kRemoteConfig = R"({
    "internet_blocker": "false",
    "no_internet_connection_popup_on_start_enabled": "false",
    "no_internet_connection_popup_on_score_send_frequency": "0",
    "game_analytics_enabled": "true",
    "vpn_check_skip": "false",
    "vpn_check_send_analytics": "true",
    "ads_dynamic_ad_units_enabled": "true",
    "early_inter": "true"
})";

// The routes the game asks again and again while it plays, where the schedule puts its failures:
// the score reports (at every game over) and the real-time configuration poll. The others are
// asked once, at start-up.
const char* const kFailingRoutes[] = {
    "/webhooks/game-score",
    "/webhooks/game-score",
    "/config",
};

// What the kit asks once at start-up: the remote configuration, the California check, the
// platform's status, the sanity check, the ad unit ids and the early interstitial's question.
const char* const kStartUpRoutes[] = {
    "/config",
    Tools::ConsentRoutes::CALIFORNIA_PATH,
    "/android/status",
    "/get/sanityCheck",
    "/get/adUnitIds",
    "/get/shouldShowEarlyInterstitial",
};

// One turn in this many, on average, tries to schedule a failure.
constexpr int kTurnsPerFailure = 20;

}  // namespace

LocalPlatform::LocalPlatform(std::uint64_t seed)
    : server_(std::make_unique<Tools::PlatformServer>()), random_(seed ^ 0x5851F42D4C957F2Dull) {}

LocalPlatform::~LocalPlatform() {
    server_->Stop();
    if (!overrideFile_.empty()) {
        unsetenv(kOverrideVariable);
        std::error_code ignored;
        std::filesystem::remove(overrideFile_, ignored);
    }
}

std::string LocalPlatform::BaseUrl() const { return server_->BaseUrl(); }

bool LocalPlatform::Start(std::string& error) {
    if (!server_->Start()) {
        error = "the local platform server could not listen on loopback";
        return false;
    }
    Tools::PlatformServer& server = *server_;
    server.Route("GET", "/config", [&server](const Tools::ServerRequest&) {
        return Tools::ServerAnswer::Json(Tools::RewardsPlatformRoutes::WithApiBaseUrl(kRemoteConfig, server.BaseUrl()));
    });
    Tools::RewardsPlatformRoutes::Install(server);
    Tools::AdUnitIdsRoutes::Install(server, kPackageId);
    // Last: the consent routes take over the platform's GDPR path (the California law does not
    // apply on their own).
    Tools::ConsentRoutes::Install(server);

    // The start-up chain's questions, asked once each unless a failure makes the kit ask again:
    // one in three fails its first answer.
    for (const char* path : kStartUpRoutes)
        if (std::uniform_int_distribution<int>(0, 2)(random_) == 0) Inject(path, 1);
    // GDPR does not apply, so consent goes on without the consent panel. This route never fails:
    // without its answer the kit rightly takes GDPR to apply and waits for the player's choice.
    server.Route("GET", Tools::ConsentRoutes::GDPR_PATH, [](const Tools::ServerRequest& request) {
        if (!request.HasHeader("Authorization")) return Tools::ServerAnswer::Status(401, "credentials required");
        return Tools::ServerAnswer::Json(R"({"useGdpr":false})");
    });

    const std::string url = server.BaseUrl();
    const std::string overrides = fmt::format(
        R"({{"configScriptable": {{
  "ovNetworkingSettings": {{"apiBaseUrlDefault": "{0}", "trustedAuthHosts": ["127.0.0.1"]}},
  "krUrlSettings": {{"apiTestUrlDefault": "{0}"}},
  "consentRequestsSettings": {{"userServiceBaseUrl": "{0}", "locationFunctionUrl": "{0}/ip-handler"}},
  "gdprConsentSettings": {{"morvaneTextsHost": "{0}", "kqeTextsHost": "{0}", "privacyPolicyHost": "{0}"}},
  "adnetworksSettings": {{"fallbackAdUnitIdsHost": "{0}"}},
  "noInternetCheckerSettings": {{"PING_ADDRESS": "127.0.0.1"}},
  "storeLinksSettings": {{"storeWebHost": "127.0.0.1", "appStoreWebHost": "127.0.0.1"}}
}}}}
)",
        url);
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::temp_directory_path(ec);
    overrideFile_ = (ec ? std::filesystem::path(".") : dir) / fmt::format("autoplay-configs-{}.json", getpid());
    std::ofstream out(overrideFile_, std::ios::binary | std::ios::trunc);
    out << overrides;
    out.close();
    if (!out) {
        error = "cannot write the settings override " + overrideFile_.string();
        overrideFile_.clear();
        return false;
    }
    setenv(kOverrideVariable, overrideFile_.c_str(), 1);
    return true;
}

void LocalPlatform::ScheduleTurn(int /*turn*/) {
    DrainLog();
    if (std::uniform_int_distribution<int>(0, kTurnsPerFailure - 1)(random_) != 0) return;
    constexpr int kRoutes = static_cast<int>(sizeof(kFailingRoutes) / sizeof(kFailingRoutes[0]));
    const std::string path = kFailingRoutes[std::uniform_int_distribution<int>(0, kRoutes - 1)(random_)];
    const int times = std::uniform_int_distribution<int>(1, 3)(random_);
    // One failure at a time a route: the next waits until the route has been asked past it.
    const std::string route = "GET " + path;
    int& armedUntil = armedUntil_[route];
    if (requests_[route] < armedUntil) return;
    armedUntil = requests_[route] + times;
    Inject(path, times);
}

void LocalPlatform::Inject(const std::string& path, int times) {
    InjectedFailure failure;
    failure.path = path;
    failure.times = times;
    Tools::PlatformServer& server = *server_;
    switch (std::uniform_int_distribution<int>(0, 6)(random_)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            static constexpr int kStatuses[] = {500, 503, 401, 404};
            const int status = kStatuses[std::uniform_int_distribution<int>(0, 3)(random_)];
            server.ScriptStatus("GET", path, status, times);
            failure.kind = fmt::format("status {}", status);
            break;
        }
        case 4: {
            // Well inside the shortest client time-out (the platform client's 10 s).
            const double seconds = std::uniform_int_distribution<int>(2, 20)(random_) / 10.0;
            server.ScriptHang("GET", path, seconds, times);
            failure.kind = fmt::format("hang {:.1f} s", seconds);
            break;
        }
        case 5:
            server.ScriptBrokenBody("GET", path, Tools::BrokenBody::TruncatedJson, times);
            failure.kind = "truncated body";
            break;
        default:
            server.ScriptBrokenBody("GET", path, Tools::BrokenBody::Garbage, times);
            failure.kind = "garbage body";
            break;
    }
    scheduled_.push_back(std::move(failure));
}

std::size_t LocalPlatform::FailuresAnswered() const { return server_->ScriptedAnswerCount(); }

void LocalPlatform::DrainLog() {
    for (const Tools::ServerRequest& request : server_->TakeRequests()) ++requests_[request.method + " " + request.path];
}

std::map<std::string, int> LocalPlatform::RequestsByRoute() {
    DrainLog();
    return requests_;
}

}  // namespace Autoplay
