#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Ricolith {

// Marks the object that holds the display ball on the launcher between volleys.
class MainBall final : public Engine::Component {
public:
    static inline MainBall* instance = nullptr;

    MainBall() {
        instance = this;
        DisableFrameCalls();
    }
    ~MainBall() override {
        if (instance == this) instance = nullptr;
    }

    // The display ball is visible again.
    void Reset() { gameObject().SetActive(true); }
};

}  // namespace Ricolith
