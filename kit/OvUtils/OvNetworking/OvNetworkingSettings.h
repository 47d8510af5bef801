#pragma once

#include <string>
#include <vector>

#include "engine/http/HttpRequest.h"
#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit {

// Deployment settings of the kit's requests. The credentials are kept scrambled
// (CryptographyHelper::UselessEncode) and are secrets: never log or show them, scrambled or not.
// The code defaults build in no address and no credential.
struct OvNetworkingSettings : SerializableSettings<OvNetworkingSettings> {
    static constexpr const char* FieldName = "ovNetworkingSettings";
    // The rewards platform's games endpoint, without a trailing "/".
    std::string apiBaseUrlDefault;
    // The kit's default Basic-auth user name and password, scrambled.
    std::string authNameE;
    std::string authPassE;
    // Seconds of real time for a request that sets no time-out of its own.
    int requestTimeoutDefault = 30;
    // Hosts, besides the one of apiBaseUrlDefault, that may receive the kit's credentials (over
    // https; loopback addresses over http too, for local runs). A remote base URL elsewhere gets
    // requests without them.
    std::vector<std::string> trustedAuthHosts;

    bool IsTrustedForCredentials(const std::string& url) const;

    double RequestTimeoutSeconds() const {
        return requestTimeoutDefault > 0 ? requestTimeoutDefault : Engine::HttpRequest::DefaultTimeoutSeconds;
    }
    ENGINE_JSON_RECORD(OvNetworkingSettings, apiBaseUrlDefault, authNameE, authPassE, requestTimeoutDefault, trustedAuthHosts)
};

}  // namespace OvKit
