#pragma once

#include "engine/core/Component.h"

namespace Ricolith {

// Holds a canvas match value for notched screens; nothing reads it.
class IphoneXGUIFitter final : public Engine::Component {
public:
    IphoneXGUIFitter() { DisableFrameCalls(); }

    float widthHeightMatch = 0.0f;
};

}  // namespace Ricolith
