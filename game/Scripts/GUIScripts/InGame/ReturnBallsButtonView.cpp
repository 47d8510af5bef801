/*
 * Switches the return-balls button between its full and dimmed looks, with a pop on each call that
 * makes it full.
 */
#include "game/Scripts/GUIScripts/InGame/ReturnBallsButtonView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/GUIScripts/InGame/ScalePop.h"

namespace Ricolith {

// Despite the name, false leaves the button on screen at alpha 0.3; DisableButton is what takes it
// away.
void ReturnBallsButtonView::ToggleButtonVisibility(bool isVisible) {
    if (_returnBallsButton) _returnBallsButton->SetInteractable(isVisible);
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(isVisible ? 1.0f : 0.3f);
        _canvasGroup->SetInteractable(isVisible);
    }
    if (isVisible) PlayScaleAnimation();
}

void ReturnBallsButtonView::PlayScaleAnimation() {
    if (_root) PlayScalePop(*_root);
}

void ReturnBallsButtonView::DisableButton() {
    if (_root) _root->gameObject().SetActive(false);
}

}  // namespace Ricolith
