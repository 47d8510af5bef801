#pragma once

namespace Engine {

struct PointerEventData;

// A component implementing this gets OnBeginDrag from the event system (see EventSystem).
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
