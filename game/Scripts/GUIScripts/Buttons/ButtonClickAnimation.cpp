/*
 * Scales a button down on press and restores it on release, both times from the scale recorded in
 * Start, so repeated presses do not add up.
 */
#include "game/Scripts/GUIScripts/Buttons/ButtonClickAnimation.h"

#include "engine/core/Transform.h"

namespace Ricolith {

void ButtonClickAnimation::Start() {
    originalScale = transform().LocalScale();
}

void ButtonClickAnimation::OnPointerDown(Engine::PointerEventData&) {
    transform().SetLocalScale(originalScale * scaleMultiplier);
}

void ButtonClickAnimation::OnPointerUp(Engine::PointerEventData&) { transform().SetLocalScale(originalScale); }

}  // namespace Ricolith
