#pragma once

#include "engine/core/BindableEvent.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"

namespace Engine {

// A control that invokes onClick when it is clicked while active, enabled and interactable.
// A click is a press and a release over the button (or a child of it) without the pointer
// moving the event system's drag threshold in between (see EventSystem).
class Button : public Selectable, public IPointerClickHandler {
public:
    BindableEvent<> onClick;

    // What a click does; also for code that presses the button (a hardware back key).
    void Press();

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Engine
