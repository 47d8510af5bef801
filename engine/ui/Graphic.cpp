/*
 * Finds what a drawn element needs from its own object and the parent chain, searching again on
 * every call instead of keeping pointers.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::GetRectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::GetCanvas() const {
    // The search starts at the element's own object, and disabled or dying canvases are passed
    // over.
    for (const Transform* t = &transform(); t; t = t->Parent())
        for (Canvas* c : t->gameObject().GetComponents<Canvas>())
            if (c->Enabled() && !c->IsDestroying()) return c;
    return nullptr;
}

CanvasRenderer* Graphic::GetCanvasRenderer() const { return GetComponent<CanvasRenderer>(); }

void Graphic::Awake() {
    if (!GetComponent<CanvasRenderer>()) gameObject().AddComponent<CanvasRenderer>();
}

}  // namespace Engine
