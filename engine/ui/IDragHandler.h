#pragma once

namespace Engine {

struct PointerEventData;

// A component implementing this gets OnDrag from the event system (see EventSystem).
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
