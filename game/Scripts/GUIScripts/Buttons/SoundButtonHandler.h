#pragma once

#include "game/Scripts/GUIScripts/Buttons/IButtonClickHandler.h"

namespace Ricolith {

class SoundButtonView;

// Flips the game's one sound switch (stored as "isSound") and shows the new state on its view.
// Shows the current state when made.
class SoundButtonHandler final : public IButtonClickHandler {
public:
    explicit SoundButtonHandler(SoundButtonView* soundButtonView);
    void HandleButtonClick() override;
    void ToggleSoundLabels();

private:
    SoundButtonView* _soundButtonView;
};

}  // namespace Ricolith
