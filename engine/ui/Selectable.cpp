/*
 * Keeps a control's pressed flag and turns its state into a tint on the target graphic's canvas
 * renderer. Pointer events, enabling, disabling and SetInteractable each end in UpdateTransition,
 * which works the state out afresh. Enabled controls also sit in a shared list that holds plain
 * pointers without owning them, so both OnDisable and the destructor remove the entry.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {
namespace {

std::vector<Selectable*>& Registry() {
    static std::vector<Selectable*> all;
    return all;
}

}  // namespace

Selectable::~Selectable() { std::erase(Registry(), this); }

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    UpdateTransition();
}

Graphic* Selectable::TargetGraphic() const {
    // The flag tells a graphic set to null, which turns tinting off, from one that was never set.
    if (targetGraphicSet_) return targetGraphic_.Get();
    return GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    targetGraphicSet_ = true;
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::Combined(gameObject()).interactable; }

void Selectable::UpdateTransition() {
    if (transition_ != SelectableTransition::ColorTint) return;
    Graphic* target = TargetGraphic();
    if (!target) return;
    CanvasRenderer* cr = target->GetCanvasRenderer();
    if (!cr) return;
    // Disabled wins over pressed, because pressed_ is recorded even while the control is not
    // interactable.
    Color tint = !IsInteractable() ? colors_.disabledColor : pressed_ ? colors_.pressedColor : colors_.normalColor;
    tint = {tint.r * colors_.colorMultiplier, tint.g * colors_.colorMultiplier, tint.b * colors_.colorMultiplier,
            tint.a * colors_.colorMultiplier};
    cr->SetColor(tint);
}

const std::vector<Selectable*>& Selectable::AllSelectables() { return Registry(); }

void Selectable::OnPointerDown(PointerEventData&) {
    pressed_ = true;
    UpdateTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    UpdateTransition();
}

void Selectable::OnEnable() {
    Registry().push_back(this);
    UpdateTransition();
}

void Selectable::OnDisable() {
    std::erase(Registry(), this);
    // A press does not survive disabling, so the control comes back in its normal state.
    pressed_ = false;
    UpdateTransition();
}

}  // namespace Engine
