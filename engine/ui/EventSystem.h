#pragma once

#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace Engine {

class GameObject;

// One pointer's state in a frame, as the input gives it. Screen pixels, origin bottom left.
struct PointerSample {
    // The finger id; the mouse is 0.
    int pointerId = 0;
    Vector2 position;
    // Went down this frame / is down / came up this frame. A pointer that is neither (a
    // hovering mouse) is only tested for being over UI.
    bool pressed = false;
    bool held = false;
    bool released = false;
    // Came up because the system took the touch away: no click.
    bool canceled = false;
};

// Sends the pointer to the UI, once per frame (the UI system calls Process after the input is
// sampled, before Update). Put one in each scene with UI; the first enabled one is Current.
//
// For every pointer, each frame, the topmost element under it (GraphicRaycaster::RaycastAll)
// is found; IsPointerOverGameObject answers from that. Handlers are components implementing
// the I*Handler interfaces; a handler is found by walking up from the element hit to the first
// object with an active, enabled component of that kind, and every such component on that
// object is called.
//   press:   OnPointerDown to the first down handler up from the element; the object that
//            takes the press is that one, else the first click handler up from the element.
//            The first drag handler up from the element becomes the drag target.
//   move:    once the pointer is PixelDragThreshold or more away from where it went down, the
//            press can no longer click; the drag target gets OnBeginDrag, then OnDrag on every
//            frame the pointer moves (and OnPointerUp goes to the pressed object if that is not
//            the drag target).
//   release: OnPointerUp to the pressed object; OnPointerClick to it when it is also the first
//            click handler up from the element now under the pointer and it can still click;
//            OnEndDrag to the drag target when dragging. A canceled touch sends no click.
// A handler that throws is logged and the rest go on. A handler that turns the event system
// off drops the rest of the frame's pointers; every press then ends without a click.
class EventSystem : public Component {
public:
    EventSystem();
    ~EventSystem() override;

    static EventSystem* Current();
    // Every event system, enabled or not.
    static const std::vector<EventSystem*>& All();

    // Whole pixels.
    int PixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    // The mouse (finger 0) is over a UI element this frame.
    bool IsPointerOverGameObject() const { return IsPointerOverGameObject(0); }
    bool IsPointerOverGameObject(int pointerId) const;
    // The pointer's tracked state; nullptr when it is not down (or not known).
    const PointerEventData* GetPointer(int pointerId) const;

    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // Handles one frame of pointers. Pointers that are absent from the samples are forgotten
    // (a press whose release never came ends without a click).
    void Process(const std::vector<PointerSample>& samples);

    // The first object at or above the given one with an active, enabled component of this
    // handler kind.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* object);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Tracked {
        PointerEventData data;
        bool over = false;
    };
    void ProcessPress(PointerEventData& data, GameObject* current);
    void ProcessMove(PointerEventData& data);
    void ProcessRelease(PointerEventData& data, GameObject* current, bool canceled);
    void Forget(PointerEventData& data);
    // Ends every press without a click and forgets every pointer.
    void ReleaseAll();

    int pixelDragThreshold_ = 10;
    std::map<int, Tracked> pointers_;
    bool processing_ = false;
};

}  // namespace Engine

#include "engine/core/GameObject.h"

namespace Engine {

template <class Handler>
GameObject* EventSystem::GetEventHandler(GameObject* object) {
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->Parent()) {
        for (const auto& c : t->gameObject().Components())
            if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) return &t->gameObject();
    }
    return nullptr;
}

}  // namespace Engine
