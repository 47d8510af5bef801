/*
 * Connects the sound setting to its view: a click inverts the setting, then the labels are drawn
 * from the setting as read back, not from a copy kept here. A missing view skips only the drawing.
 */
#include "game/Scripts/GUIScripts/Buttons/SoundButtonHandler.h"

#include "game/Scripts/GUIScripts/Buttons/SoundButtonView.h"
#include "game/Scripts/SoundsManager.h"

namespace Ricolith {

using Scripts::SoundsManager;

SoundButtonHandler::SoundButtonHandler(SoundButtonView* soundButtonView) : _soundButtonView(soundButtonView) {
    ToggleSoundLabels();
}

void SoundButtonHandler::HandleButtonClick() {
    SoundsManager::SetIsSoundEnabled(!SoundsManager::IsSoundEnabled());
    ToggleSoundLabels();
}

void SoundButtonHandler::ToggleSoundLabels() {
    if (_soundButtonView) _soundButtonView->ToggleSoundVisuals(SoundsManager::IsSoundEnabled());
}

}  // namespace Ricolith
