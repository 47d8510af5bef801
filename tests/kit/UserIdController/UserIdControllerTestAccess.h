#pragma once

#include <string>

#include "kit/UserIdController/UserIdController.h"

namespace OvKit {

// Gives the identifier service identifiers, as the later identifier getters will.
struct UserIdControllerTestAccess {
    static void Set(UserIdController& ids, std::string userId, std::string gaid) {
        ids.userId_ = std::move(userId);
        ids.gaid_ = std::move(gaid);
    }
};

}  // namespace OvKit
