#pragma once

#include "game/Scripts/GUIScripts/UIEntity.h"

namespace Engine {
class Button;
}

namespace Ricolith {

// The no-internet blocker, shown and hidden by the connection check; stops the game clock
// while shown. Its try-again button has no behaviour of its own.
class NoInternetGUI final : public UIEntity {
public:
    void OnTryAgainButtonClicked() {}

    // Scene data.
    Engine::Button* _tryAgainButton = nullptr;

protected:
    void OnInit() override {}
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ricolith
