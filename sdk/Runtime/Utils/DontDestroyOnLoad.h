#pragma once

#include "engine/core/Component.h"

namespace MorvaneSDK::Utils {

// Keeps its own object across scene loads from its creation on.
class DontDestroyOnLoad : public Engine::Component {
protected:
    void Awake() override;
};

}  // namespace MorvaneSDK::Utils
