/*
 * Serves a fixed JSON record of ad unit ids at a path built from a package id. Install ties both
 * helpers to one route.
 */
#include "tools/platform_server/AdUnitIdsRoutes.h"

#include <nlohmann/json.hpp>

#include "tools/platform_server/PlatformServer.h"

namespace Tools {

// The id goes in unescaped, and routes match the whole path exactly.
std::string AdUnitIdsRoutes::FallbackPath(const std::string& packageId) {
    return "/public-vestrel/conf/default_ad_unit_ids_" + packageId + ".json";
}

std::string AdUnitIdsRoutes::FallbackBody() {
    return nlohmann::json{{"banner_ad_unit_id", "local-fallback-banner"},
                          {"rewarded_ad_unit_id", "local-fallback-rewarded"},
                          {"interstitial_ad_unit_id", "local-fallback-interstitial"},
                          {"interstitial_high_ad_unit_id", ""},
                          {"interstitial_medium_ad_unit_id", ""}}
        .dump();
}

void AdUnitIdsRoutes::Install(PlatformServer& server, const std::string& packageId) {
    server.Route("GET", FallbackPath(packageId), [](const ServerRequest& request) {
        // Even an empty Authorization header gets 400 instead of the ids.
        if (request.HasHeader("Authorization")) return ServerAnswer::Status(400, "this file takes no authorisation");
        return ServerAnswer::Json(FallbackBody());
    });
}

}  // namespace Tools
