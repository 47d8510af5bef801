/*
 * Shows the undo button as full or dimmed, and pops it whenever it is set to full, apart from one
 * skipped pop that is re-armed on disable.
 */
#include "game/Scripts/GUIScripts/InGame/UndoButtonView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/GUIScripts/InGame/ScalePop.h"

namespace Ricolith {

void UndoButtonView::ToggleTransparency(bool isTransparent) {
    isTransparent_ = isTransparent;
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(isTransparent ? 0.3f : 1.0f);
        _canvasGroup->SetInteractable(!isTransparent);
    }
    if (_undoButton) _undoButton->SetInteractable(!isTransparent);
    // Setting full twice in a row pops again, since the previous state is not compared.
    if (!isTransparent) PlayScaleAnimation();
}

void UndoButtonView::ToggleVisibility(bool isVisible) { gameObject().SetActive(isVisible); }

void UndoButtonView::PlayScaleAnimation() {
    // The skip is used up here, by a call that would have popped; dimming leaves it armed.
    if (_skipInitializationAnimation) {
        _skipInitializationAnimation = false;
        return;
    }
    if (_root) PlayScalePop(*_root);
}

}  // namespace Ricolith
