#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Canvas;
class GameObject;
class Graphic;

// One UI element under a screen point. Transient: read it in the frame it was made.
struct RaycastResult {
    Handle<GameObject> gameObject;
    Handle<Graphic> graphic;
    // The root canvas the element is drawn in.
    Handle<Canvas> canvas;
    Vector2 screenPosition;
    // Place in the result list: 0 is the topmost element.
    int index = -1;

    bool IsValid() const { return static_cast<bool>(gameObject); }
};

}  // namespace Engine
