#pragma once

#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/GUIScripts/UIEntity.h"

namespace Engine {
class Button;
}

namespace Ricolith {

// The how-to-play page; stops the game clock and hides the banner while shown.
class TutorialGUI final : public UIEntity {
public:
    void OnOkayButtonClicked();

    // Scene data; isTutorialActive is shared with the first-game tutorial.
    BoolVariable* isTutorialActive = nullptr;
    Engine::Button* _okButton = nullptr;

protected:
    void OnInit() override {}
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ricolith
