#pragma once

#include "engine/core/Component.h"

namespace MorvaneSDK::Extensions {

class GameObjectExtensions : public Engine::Component {
public:
    // Deactivates this component's object when inActive is true, activates it when false.
    void SetInactive(bool inActive);
};

}  // namespace MorvaneSDK::Extensions
