#pragma once

#include "engine/core/Component.h"

namespace Ricolith::Scripts {

// Makes the rows of the board. So far only the entry the anti-stuck rule calls exists; without
// row templates it places nothing.
class RowsGenerator final : public Engine::Component {
public:
    static inline RowsGenerator* instance = nullptr;

    RowsGenerator() {
        instance = this;
        DisableFrameCalls();
    }
    ~RowsGenerator() override {
        if (instance == this) instance = nullptr;
    }

    // A row holding one bounce pickup at x 0 and this y.
    void SpawnBounceBonusAtCenterX(float /*y*/) {}
};

}  // namespace Ricolith::Scripts
