#pragma once

#include <string>

namespace Tools {

class PlatformServer;

// The endpoints the consent subsystem asks, with their normal answers:
//   GET  /vestrel/location/gdprState  {"useGdpr": true}; 401 without Basic credentials
//   GET  /ip-handler                  {"isCalifornia": false}
//   GET  /public-vestrel/docs/gdpr_consent.json and /gdpr_consent_games_2/gdpr_game_data_kqe.json
//        the in-house consent panel's texts file
//   GET  /ios/att-consent-configuration  {"userId": ..., "configurationId": "default"}
//   POST /ios/track-consent              {"ok": true}
class ConsentRoutes {
public:
    static constexpr const char* GDPR_PATH = "/vestrel/location/gdprState";
    static constexpr const char* CALIFORNIA_PATH = "/ip-handler";
    static constexpr const char* TEXTS_PATH_MORVANE = "/public-vestrel/docs/gdpr_consent.json";
    static constexpr const char* TEXTS_PATH_KQE = "/gdpr_consent_games_2/gdpr_game_data_kqe.json";
    static constexpr const char* ATT_CONFIGURATION_PATH = "/ios/att-consent-configuration";
    static constexpr const char* ATT_REPORT_PATH = "/ios/track-consent";

    static void Install(PlatformServer& server);

    // How a route answers from now on: "true" or "false" (that answer for the route's key),
    // "status:CODE", "hang:SECONDS" (then the normal answer), "broken" (JSON cut off after the key),
    // "contains" (a JSON object that mentions the key's name without holding it) or "ok" (the
    // normal answer). False when the mode is none of these.
    static bool Script(PlatformServer& server, const std::string& path, const std::string& key, const std::string& mode);
    static const char* ModeHelp();
};

}  // namespace Tools
