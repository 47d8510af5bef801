#pragma once

#include <string>

namespace Tools {

class PlatformServer;

// The public storage host's fallback file of ad unit ids, one per package:
//   GET /public-vestrel/conf/default_ad_unit_ids_<package id>.json  (no authorisation)
// answering the same record as the platform's get/adUnitIds, with "local-fallback-" ids.
class AdUnitIdsRoutes {
public:
    static std::string FallbackPath(const std::string& packageId);
    static std::string FallbackBody();
    static void Install(PlatformServer& server, const std::string& packageId);
};

}  // namespace Tools
