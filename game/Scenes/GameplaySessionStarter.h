#pragma once

#include "engine/core/Component.h"
#include "game/Scripts/Events/FrameworkTypes.h"

namespace Ricolith {

class GameplayBoundsFitHandler;

// Starts the session as the menu's automatic Play and the in-game screen's first drawn frame do:
// on its first frame a new game is requested (no saved game is held), and on its first late
// frame the play-field fit starts. The screens take this over when they exist.
class GameplaySessionStarter final : public Engine::Component {
public:
    GameEvent* _newGameSessionRequested = nullptr;
    GameplayBoundsFitHandler* _fitHandler = nullptr;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool fitStarted_ = false;
};

}  // namespace Ricolith
