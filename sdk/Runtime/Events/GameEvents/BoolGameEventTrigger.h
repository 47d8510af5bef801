#pragma once

#include "engine/core/Component.h"
#include "sdk/Runtime/Events/GameEvents/BoolGameEvent.h"

namespace MorvaneSDK {

// Raises a bool event with true or false from UI bindings in scene data.
class BoolGameEventTrigger : public Engine::Component {
public:
    void RaiseTrue();
    void RaiseFalse();

    Events::Game_Events::BoolGameEvent* ev = nullptr;  // shared asset, not owned
};

}  // namespace MorvaneSDK
