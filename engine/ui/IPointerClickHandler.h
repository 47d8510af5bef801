#pragma once

namespace Engine {

struct PointerEventData;

// A component implementing this gets OnPointerClick from the event system (see EventSystem).
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace Engine
