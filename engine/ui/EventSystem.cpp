/*
 * Turns pointer samples into press, drag, click and release calls on UI objects. Process keeps one
 * record per pointer id, raycasts at the sample's position, then runs the press, move and release
 * steps in that order, so a single sample that both presses and releases can still click. Execute
 * makes the handler calls and logs their exceptions, so one failing handler does not stop the
 * rest. Pointers that drop out of the samples, or remain when the system is disabled, end through
 * Forget as cancelled presses.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <set>

#include "engine/log/Log.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"

namespace Engine {
namespace {

std::vector<EventSystem*>& Everything() {
    static std::vector<EventSystem*> all;
    return all;
}

// Kept in the order of enabling; the front one is Current, so the system enabled longest stays in
// charge until it is disabled.
std::vector<EventSystem*>& EnabledSystems() {
    static std::vector<EventSystem*> enabled;
    return enabled;
}

// Calls every active, enabled handler of this kind on the object; one that throws is logged.
template <class Handler, class Call>
void Execute(GameObject* object, const char* what, Call call) {
    if (!object) return;
    // Handlers may add, remove or destroy components, which would upset a loop over the live list.
    // The targets are therefore collected as handles first, and each is checked again just before
    // its call.
    std::vector<Handle<Component>> targets;
    for (const auto& c : object->Components())
        if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) targets.emplace_back(c.get());
    for (const Handle<Component>& target : targets) {
        Component* c = target.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        try {
            call(*dynamic_cast<Handler*>(c));
        } catch (const std::exception& e) {
            Log::Error("{} handler on '{}' failed: {}", what, object->Name(), e.what());
        } catch (...) {
            Log::Error("{} handler on '{}' failed", what, object->Name());
        }
    }
}

}  // namespace

EventSystem::EventSystem() { Everything().push_back(this); }

EventSystem::~EventSystem() {
    std::erase(Everything(), this);
    std::erase(EnabledSystems(), this);
}

EventSystem* EventSystem::Current() {
    const auto& enabled = EnabledSystems();
    return enabled.empty() ? nullptr : enabled.front();
}

const std::vector<EventSystem*>& EventSystem::All() { return Everything(); }

void EventSystem::OnEnable() { EnabledSystems().push_back(this); }

void EventSystem::OnDisable() {
    std::erase(EnabledSystems(), this);
    // A handler inside Process turned this off: Process lets go of the pointers when it ends.
    if (!processing_) ReleaseAll();
}

void EventSystem::ReleaseAll() {
    // The records are moved out first, so handlers called from Forget find no tracked pointers and
    // cannot disturb this loop. A moved-from map has unspecified contents, hence the clear.
    std::map<int, Tracked> pointers = std::move(pointers_);
    pointers_.clear();
    for (auto& [id, tracked] : pointers) Forget(tracked.data);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.over;
}

// Gives null for a pointer that is tracked but not pressed. The result points into the pointer's
// record, so it must not be kept after that record is erased.
const PointerEventData* EventSystem::GetPointer(int pointerId) const {
    const auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.data.pressed ? &it->second.data : nullptr;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    return GraphicRaycaster::RaycastAll(screenPoint);
}

void EventSystem::Process(const std::vector<PointerSample>& samples) {
    std::set<int> seen;
    processing_ = true;
    for (const PointerSample& sample : samples) {
        // A handler run for an earlier sample may have disabled this system; the remaining samples
        // are then dropped.
        if (!IsActiveAndEnabled()) break;
        seen.insert(sample.pointerId);
        // Must be read before the lookup below, which inserts the record. A new pointer has no
        // earlier position, so its delta is zero.
        const bool fresh = !pointers_.contains(sample.pointerId);
        Tracked& tracked = pointers_[sample.pointerId];
        PointerEventData& data = tracked.data;
        data.pointerId = sample.pointerId;
        data.delta = fresh ? Vector2{} : sample.position - data.position;
        data.position = sample.position;

        const std::vector<RaycastResult> hits = RaycastAll(sample.position);
        data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
        tracked.over = !hits.empty();
        GameObject* current = data.pointerCurrentRaycast.gameObject.Get();

        if (sample.pressed) ProcessPress(data, current);
        // The pressing sample itself is no move, but a later releasing sample is, so the last
        // stretch of motion reaches the drag handlers before the release.
        if (data.pressed && !sample.pressed && (sample.held || sample.released)) ProcessMove(data);
        if (data.pressed && sample.released) {
            // The element under the pointer may have changed in the handlers above.
            const std::vector<RaycastResult> now = RaycastAll(sample.position);
            ProcessRelease(data, now.empty() ? nullptr : now.front().gameObject.Get(), sample.canceled);
        }
    }
    processing_ = false;
    // Does the release that OnDisable put off while samples were being processed.
    if (!IsActiveAndEnabled()) {
        ReleaseAll();
        return;
    }
    // A pointer without a sample in this call counts as gone: its press ends without a click and
    // its record is erased. A hovering pointer must therefore be sampled each time to stay known.
    for (auto it = pointers_.begin(); it != pointers_.end();) {
        if (seen.contains(it->first)) {
            ++it;
            continue;
        }
        Forget(it->second.data);
        it = pointers_.erase(it);
    }
}

void EventSystem::ProcessPress(PointerEventData& data, GameObject* current) {
    data.pressed = true;
    data.eligibleForClick = true;
    data.dragging = false;
    data.delta = {};
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.rawPointerPress = current;
    // Chosen once at the press, so the drag stays with this object even when the pointer leaves
    // it.
    data.pointerDrag = GetEventHandler<IDragHandler>(current);

    GameObject* down = GetEventHandler<IPointerDownHandler>(current);
    // An object that takes clicks but not presses still becomes the press target, because the
    // release compares against it to decide on a click.
    data.pointerPress = down ? down : GetEventHandler<IPointerClickHandler>(current);
    Execute<IPointerDownHandler>(down, "Pointer down", [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::ProcessMove(PointerEventData& data) {
    const Vector2 moved = data.position - data.pressPosition;
    const float threshold = static_cast<float>(pixelDragThreshold_);
    // Squares are compared to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 and
    // counts. The first test keeps a threshold of 0 from treating a still pointer as moved. Going
    // beyond rules out the click even when nothing handles the drag.
    const bool beyond = moved.SqrMagnitude() > 0.0f && moved.SqrMagnitude() >= threshold * threshold;
    if (beyond) data.eligibleForClick = false;

    GameObject* drag = data.pointerDrag.Get();
    if (!drag) return;
    if (!data.dragging && beyond) {
        Execute<IBeginDragHandler>(drag, "Begin drag", [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        data.dragging = true;
        // When another object takes over the drag, the pressed one gets its pointer up now and is
        // forgotten, so it neither stays pressed nor gets a second pointer up at release. An
        // object that handles both keeps its press.
        if (!(data.pointerPress == data.pointerDrag)) {
            Execute<IPointerUpHandler>(data.pointerPress.Get(), "Pointer up",
                                       [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.pointerPress.Reset();
            data.rawPointerPress.Reset();
        }
    }
    if (data.dragging && (data.delta.x != 0.0f || data.delta.y != 0.0f))
        Execute<IDragHandler>(data.pointerDrag.Get(), "Drag", [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::ProcessRelease(PointerEventData& data, GameObject* current, bool canceled) {
    GameObject* press = data.pointerPress.Get();
    Execute<IPointerUpHandler>(press, "Pointer up", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* clickHandler = GetEventHandler<IPointerClickHandler>(current);
    // A click needs the release over the same click handler as the press, with no move beyond the
    // threshold. The handle is read again because a pointer up handler may have destroyed the
    // target.
    if (!canceled && press && press == clickHandler && data.eligibleForClick && press == data.pointerPress.Get())
        Execute<IPointerClickHandler>(press, "Pointer click", [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (data.dragging)
        Execute<IEndDragHandler>(data.pointerDrag.Get(), "End drag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    // Cleared only after the last handler, so that handlers still see the press and drag they are
    // ending.
    data.pressed = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress.Reset();
    data.rawPointerPress.Reset();
    data.pointerDrag.Reset();
}

// Passing no current object and the cancelled flag rules out a click, while pointer up and end
// drag handlers still run and can undo their pressed or dragged state.
void EventSystem::Forget(PointerEventData& data) {
    if (!data.pressed) return;
    ProcessRelease(data, nullptr, true);
}

}  // namespace Engine
