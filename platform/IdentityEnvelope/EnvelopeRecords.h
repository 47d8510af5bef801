#pragma once

#include <string>

namespace Platform::IdentityEnvelope {

// How the identity-envelope SDK is set up.
struct EnvelopeConfiguration {
    std::string configId;
    // A secret when set: never logged.
    std::string apiKey;
    bool testMode = false;
    bool logToFile = false;
};

// The user's e-mail address hashed three ways, as hex texts: identifiers, never logged.
struct HashedEmailIdentifier {
    std::string sha256;
    std::string sha1;
    std::string md5;
};

}  // namespace Platform::IdentityEnvelope
