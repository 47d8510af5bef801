#pragma once

#include "engine/core/Component.h"
#include "sdk/Runtime/Events/GameEvents/GameEvent.h"

namespace MorvaneSDK {

// Raises an event from a UI binding in scene data.
class GameEventTrigger : public Engine::Component {
public:
    // Through the event's overridable Raise().
    void Raise();

    Events::Game_Events::GameEvent* ev = nullptr;  // shared asset, not owned
};

}  // namespace MorvaneSDK
