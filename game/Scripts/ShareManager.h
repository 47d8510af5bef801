/*
 * Makes the newest ShareManager reachable through a static pointer; share itself does nothing.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Ricolith::Scripts {

// A placeholder for a share action.
class ShareManager final : public Engine::Component {
public:
    static inline ShareManager* instance = nullptr;

    ShareManager() {
        instance = this;
        DisableFrameCalls();
    }
    ~ShareManager() override {
        // An older object destroyed late must not clear its successor's pointer.
        if (instance == this) instance = nullptr;
    }

    void share() {}

    std::string shareMessage;
};

}  // namespace Ricolith::Scripts
