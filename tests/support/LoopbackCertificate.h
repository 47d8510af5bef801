#pragma once

#include <string>

namespace Testing {

// A fresh self-signed certificate for 127.0.0.1 and localhost, valid for a day, and its key.
struct LoopbackCertificate {
    std::string certificatePem;
    std::string keyPem;

    // Empty texts when OpenSSL failed.
    static LoopbackCertificate Make();
};

}  // namespace Testing
