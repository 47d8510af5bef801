#pragma once

#include <cstddef>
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
    // The longest answer body (and downloaded file) taken, in bytes; zero or less means the
    // engine's default.
    int maxAnswerBytes = static_cast<int>(Engine::HttpRequest::DefaultMaxBodyBytes);
    // Hosts, besides the one of apiBaseUrlDefault, that may receive the kit's credentials (over
    // https; loopback addresses over http too, for local runs). A remote base URL elsewhere gets
    // requests without them.
    std::vector<std::string> trustedAuthHosts;

    bool IsTrustedForCredentials(const std::string& url) const;

    double RequestTimeoutSeconds() const {
        return requestTimeoutDefault > 0 ? requestTimeoutDefault : Engine::HttpRequest::DefaultTimeoutSeconds;
    }
    std::size_t MaxAnswerBytes() const {
        return maxAnswerBytes > 0 ? static_cast<std::size_t>(maxAnswerBytes) : Engine::HttpRequest::DefaultMaxBodyBytes;
    }
    ENGINE_JSON_RECORD(OvNetworkingSettings, apiBaseUrlDefault, authNameE, authPassE, requestTimeoutDefault, maxAnswerBytes,
                       trustedAuthHosts)
};

}  // namespace OvKit
