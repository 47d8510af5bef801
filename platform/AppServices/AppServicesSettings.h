#pragma once

#include <string>

#include "engine/json/Json.h"

namespace Platform::AppServices {

// Where the desktop SDK finds its services. Read once, on first use, from the optional resource
// "AppServices" (assets/AppServices.json); the environment variable RICOLITH_REMOTE_CONFIG_URL
// and UseRemoteConfigUrl override the address. Main thread only.
struct AppServicesSettings {
    static constexpr const char* ResourcePath = "AppServices";
    static constexpr const char* UrlEnvironmentVariable = "RICOLITH_REMOTE_CONFIG_URL";

    // GET answers a flat JSON object of key to text; empty: no remote configuration, every fetch fails.
    std::string remoteConfigUrl;
    // One fetch, in seconds of real time.
    double remoteConfigTimeoutSeconds = 30.0;
    // How often the SDK's own thread asks for a changed configuration while an update listener is
    // registered, in seconds of real time.
    double realtimePollSeconds = 10.0;

    ENGINE_JSON_RECORD(AppServicesSettings, remoteConfigUrl, remoteConfigTimeoutSeconds, realtimePollSeconds)

    static AppServicesSettings& Current();
    // The program's --remote-config-url; call before the first fetch.
    static void UseRemoteConfigUrl(const std::string& url);
};

}  // namespace Platform::AppServices
