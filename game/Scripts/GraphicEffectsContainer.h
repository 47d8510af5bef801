#pragma once

#include "engine/core/Component.h"

namespace Ricolith::Scripts {

// The parent of the floating texts and effects of a game.
class GraphicEffectsContainer final : public Engine::Component {
public:
    static inline GraphicEffectsContainer* instance = nullptr;

    GraphicEffectsContainer() {
        instance = this;
        DisableFrameCalls();
    }
    ~GraphicEffectsContainer() override {
        if (instance == this) instance = nullptr;
    }

    // Destroys every child object (at the end of the frame).
    void Reset();
};

}  // namespace Ricolith::Scripts
