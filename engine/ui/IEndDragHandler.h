#pragma once

namespace Engine {

struct PointerEventData;

// A component implementing this gets OnEndDrag from the event system (see EventSystem).
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
