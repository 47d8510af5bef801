#pragma once

namespace Engine {

struct PointerEventData;

// A component implementing this gets OnPointerDown from the event system (see EventSystem).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace Engine
