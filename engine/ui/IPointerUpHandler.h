#pragma once

namespace Engine {

struct PointerEventData;

// A component implementing this gets OnPointerUp from the event system (see EventSystem).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace Engine
