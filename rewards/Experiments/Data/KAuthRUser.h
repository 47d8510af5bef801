#pragma once

#include <string>

namespace Kindral::Experimentes {

// A Basic-authorisation user of the platform. Both values are secrets: never log or show them;
// the text form masks them.
class KAuthRUser {
public:
    static KAuthRUser CreateUser(std::string username, std::string password);
    // The platform's service user, unscrambled from the kit's settings (the pair every platform
    // request uses); empty when the settings cannot be read.
    static KAuthRUser CreateDefaultUser();
    // Made once, on first use, and never changed.
    static const KAuthRUser& DefaultUser();

    // Standard Base64 of the ASCII bytes of user name + ":" + password.
    std::string GetSvcCredentials() const;
    std::string ToString() const;

    std::string Username;
    std::string Password;
};

}  // namespace Kindral::Experimentes
