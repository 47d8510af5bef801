/*
 * Draws the extra-balls button as told by its handler: shown or removed, full or dimmed, and its
 * label text. Each scene reference is tested before use, so a partly wired view does only what it
 * can.
 */
#include "game/Scripts/GUIScripts/InGame/ExtraBallsView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/Scripts/GUIScripts/InGame/ScalePop.h"
#include "game/SmallComponents/RewardedWaitComponent.h"

namespace Ricolith {

void ExtraBallsView::ToggleVisibility(bool isVisible) {
    if (_rootTransform) _rootTransform->gameObject().SetActive(isVisible);
}

void ExtraBallsView::ToggleTransparency(bool isTransparent) {
    isTransparent_ = isTransparent;
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(isTransparent ? 0.3f : 1.0f);
        _canvasGroup->SetInteractable(!isTransparent);
    }
    // Set on the button as well as the canvas group, so dimming blocks clicks even if one of the
    // two is not wired.
    if (_button) _button->SetInteractable(!isTransparent);
    if (!isTransparent) PlayScaleAnimation();
}

void ExtraBallsView::UpdateLabel(const std::string& newText) {
    if (_extraBallsCountLabel) _extraBallsCountLabel->SetText(newText);
}

void ExtraBallsView::UpdateWaitComponentImmediate() {
    if (_rewardedWaitComponent) _rewardedWaitComponent->UpdateStateImmediate();
}

// The first call after an enable only uses up the skip flag; later calls pop. OnDisable sets the
// flag again.
void ExtraBallsView::PlayScaleAnimation() {
    if (_skipInitializationAnimation) {
        _skipInitializationAnimation = false;
        return;
    }
    if (_rootTransform) PlayScalePop(*_rootTransform);
}

}  // namespace Ricolith
