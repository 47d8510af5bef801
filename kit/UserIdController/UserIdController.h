#pragma once

#include <string>

#include "kit/OvUtils/Singleton/SingletonMonoless.h"

namespace OvKit {

struct UserIdControllerTestAccess;

// The identifier service. It holds no identifiers yet, so both reads give their empty answers.
class UserIdController final : public SingletonMonoless<UserIdController> {
    friend class OvKit::SingletonMonoless<UserIdController>;
    friend struct UserIdControllerTestAccess;

public:
    // The rewards app's user id is neither empty nor blank.
    bool IsAdsAllowedByUserid() const;
    // The advertising id when consent allows it and the id is valid; else the empty text.
    // An identifier: never log it.
    const std::string& Gaid() const { return gaid_; }

private:
    UserIdController() = default;

    std::string userId_;
    std::string gaid_;
};

}  // namespace OvKit
