#pragma once

#include "kit/ConfigManager/SerializableSettings.h"

namespace OvKit {

// The consent module's switches: its log and forced answers of the requirement checks.
struct UserConsentSettings : SerializableSettings<UserConsentSettings> {
    static constexpr const char* FieldName = "userConsentSettings";
    // The consent facade's log lines go to the kit logger.
    bool IsLog = false;
    // Ask the California endpoint even when GDPR applies.
    bool isForceCaliforniaRequest = false;
    // Skip the California request and answer isForceCaliforniaValue.
    bool isForceCaliforniaSet = false;
    bool isForceCaliforniaValue = false;
    // Skip the GDPR request and answer isForceGdprValue.
    bool isForceGdprSet = false;
    bool isForceGdprValue = false;
    ENGINE_JSON_RECORD(UserConsentSettings, IsLog, isForceCaliforniaRequest, isForceCaliforniaSet, isForceCaliforniaValue,
                       isForceGdprSet, isForceGdprValue)
};

// Where the two requirement checks are sent. The code builds in no address: a deployment sets
// them (an empty address fails its check, which then counts as the regime applying).
struct ConsentRequestsSettings : SerializableSettings<ConsentRequestsSettings> {
    static constexpr const char* FieldName = "consentRequestsSettings";
    // The rewards platform's user service: scheme and host, no path, no trailing "/". Its host
    // must be one that may receive the kit's credentials (OvNetworkingSettings::trustedAuthHosts).
    std::string userServiceBaseUrl;
    // The location function, whose path ends in "ip-handler"; asked without credentials.
    std::string locationFunctionUrl;
    ENGINE_JSON_RECORD(ConsentRequestsSettings, userServiceBaseUrl, locationFunctionUrl)
};

}  // namespace OvKit
