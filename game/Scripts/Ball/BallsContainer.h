#pragma once

#include "engine/core/Component.h"

namespace Ricolith {

// Its transform parents every ball in flight; any child means balls are in flight.
class BallsContainer final : public Engine::Component {
public:
    static inline BallsContainer* instance = nullptr;

    BallsContainer() {
        instance = this;
        DisableFrameCalls();
    }
    ~BallsContainer() override {
        if (instance == this) instance = nullptr;
    }
};

}  // namespace Ricolith
