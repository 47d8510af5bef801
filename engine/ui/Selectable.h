#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Engine {

class Graphic;

enum class SelectableTransition {
    None,
    // The target graphic is tinted by the state's colour of Colors() (at once, no fade).
    ColorTint,
};

// Base of the controls (button, toggle, slider, dropdown). A control reacts to the pointer
// only while IsInteractable: its own switch and every canvas group above it allow it. The
// states are normal, pressed (the pointer went down on it and is not yet up) and disabled;
// the tint follows them every frame.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    ~Selectable() override;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    SelectableTransition Transition() const { return transition_; }
    void SetTransition(SelectableTransition transition) { transition_ = transition; }
    const ColorBlock& Colors() const { return colors_; }
    void SetColors(const ColorBlock& colors) { colors_ = colors; }
    // The graphic the transition tints; a Graphic on the same object when not set.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    bool IsInteractable() const;
    bool IsPressed() const { return pressed_ && IsInteractable(); }

    // Writes the state's tint to the target graphic (the frame does this for every control).
    void UpdateTransition();
    // Enabled controls, in the order they were enabled.
    static const std::vector<Selectable*>& AllSelectables();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    Selectable() = default;
    // A control that overrides these calls them.
    void OnEnable() override;
    void OnDisable() override;

private:
    bool interactable_ = true;
    SelectableTransition transition_ = SelectableTransition::ColorTint;
    ColorBlock colors_;
    Handle<Graphic> targetGraphic_;
    bool targetGraphicSet_ = false;
    bool pressed_ = false;
};

}  // namespace Engine
