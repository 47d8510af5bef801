/*
 * Keeps an on/off state and mirrors it as alpha 1 or 0 on the linked graphic's canvas renderer.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    // The graphic changes before the listeners run, so a listener already finds the new state on
    // screen and in IsOn.
    UpdateGraphic();
    onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    UpdateGraphic();
}

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    UpdateGraphic();
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateGraphic();
}

void Toggle::UpdateGraphic() {
    Graphic* g = graphic_.Get();
    if (!g) return;
    if (CanvasRenderer* cr = g->GetCanvasRenderer()) cr->SetAlpha(isOn_ ? 1.0f : 0.0f);
}

}  // namespace Engine
