#pragma once

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/Scripts/Events/FrameworkTypes.h"

namespace Ricolith {

class InGameGUI;

// Listens to new games while enabled but adjusts nothing.
class CameraAdjustField final : public Engine::Component {
public:
    void OnNewGameSessionStarted() {}
    void Adjust() {}
    static float Distance(float a, float b);

    // Scene data.
    GameEvent* _newGameSessionStarted = nullptr;
    InGameGUI* _inGameGUI = nullptr;
    bool isStarted = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::ScopedConnection newGameSession_;
};

}  // namespace Ricolith
