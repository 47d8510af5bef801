#pragma once

#include "engine/core/BindableEvent.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;

// An on/off control: a click while interactable flips IsOn. Its Graphic (a check mark) is
// shown while on and hidden while off (through its canvas renderer's alpha).
class Toggle : public Selectable, public IPointerClickHandler {
public:
    // Invoked with the new state whenever IsOn changes through SetIsOn or a click.
    BindableEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Graphic* GetGraphic() const { return graphic_.Get(); }
    void SetGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void UpdateGraphic();

    bool isOn_ = true;
    Handle<Graphic> graphic_;
};

}  // namespace Engine
