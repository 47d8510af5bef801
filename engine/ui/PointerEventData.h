#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

class GameObject;

// What the event system knows about one pointer (the mouse, or a finger by id) while it is
// tracked. Handlers get it by reference; do not keep it past the call. Positions are screen
// pixels, origin at the bottom left.
struct PointerEventData {
    // The finger id; the mouse is 0.
    int pointerId = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 delta;
    Vector2 pressPosition;
    // The topmost element under the pointer this frame, and the one under it when it went down.
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object that took the press (the first with a down handler, else with a click handler,
    // up from the element hit); the element that was actually hit; the object that gets the drag.
    Handle<GameObject> pointerPress;
    Handle<GameObject> rawPointerPress;
    Handle<GameObject> pointerDrag;
    bool dragging = false;
    // Cleared once the pointer has moved the drag threshold away from where it went down.
    bool eligibleForClick = false;
    bool pressed = false;
};

}  // namespace Engine
