/*
 * Shows the sound state by switching two labels in opposition and tinting the background; a part
 * left unset in the scene is skipped.
 */
#include "game/Scripts/GUIScripts/Buttons/SoundButtonView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Ricolith {

void SoundButtonView::ToggleSoundVisuals(bool isEnabled) {
    if (_soundOnLabel) _soundOnLabel->SetActive(isEnabled);
    if (_soundOffLabel) _soundOffLabel->SetActive(!isEnabled);
    if (_backgroundImage) _backgroundImage->SetColor(isEnabled ? _soundOnColor : _soundOffColor);
}

}  // namespace Ricolith
