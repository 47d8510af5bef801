/*
 * Moves the content by rewriting its anchored position, after measuring view and content in the
 * viewport's local space so that their edges can be subtracted directly. A drag records the
 * pointer and content positions at its start; each later move derives a target from them, corrects
 * it with ClampOffset and hands it to SetContentPosition, which writes the position and notifies
 * listeners. Normalised positions take the same last step without clamping. Outside a drag,
 * LateUpdate closes gaps left by such writes or by a change of size.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {
namespace {

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* view = Viewport();
    return view ? view->GetRect() : Rect{};
}

// The content's axis-aligned box in the viewport's space, grown to at least the view's size on
// both axes, which ClampOffset relies on. Empty when either rectangle is missing.
Rect ScrollRect::ContentBounds() const {
    const RectTransform* content = content_.Get();
    const RectTransform* view = Viewport();
    if (!content || !view) return {};
    const auto corners = content->GetWorldCorners();
    Vector2 lo = view->InverseTransformPoint(corners[0]).XY(), hi = lo;
    for (const Vector3& c : corners) {
        const Vector2 p = view->InverseTransformPoint(c).XY();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Rect bounds = Rect::MinMax(lo, hi);
    // Content smaller than the view counts as filling it, kept at the side of its pivot.
    const Rect viewRect = ViewBounds();
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        Vector2 size = bounds.Size(), viewSize = viewRect.Size();
        const float excess = At(viewSize, axis) - At(size, axis);
        if (excess <= 0.0f) continue;
        // The pivot splits the missing size: for content 100 wide in a view 300 wide, pivot 0
        // keeps the left edge and adds 200 on the right, while pivot 0.5 adds 100 on each side.
        const float p = axis == 0 ? pivot.x : pivot.y;
        if (axis == 0) {
            bounds.x -= excess * p;
            bounds.width = viewRect.width;
        } else {
            bounds.y -= excess * p;
            bounds.height = viewRect.height;
        }
    }
    return bounds;
}

// The correction to add to a move of delta so that no gap opens. With a view from 0 to 100 and
// content from 0 to 300, delta 20 makes minOffset -20, so the move is cancelled; delta -250 makes
// maxOffset 50, so the content moves by -200 and the right edges meet.
Vector2 ScrollRect::ClampOffset(Vector2 delta) const {
    if (movementType_ == ScrollMovementType::Unrestricted) return {};
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    Vector2 offset;
    const bool enabled[2] = {horizontal_, vertical_};
    for (int axis = 0; axis < 2; ++axis) {
        if (!enabled[axis]) continue;
        const float d = axis == 0 ? delta.x : delta.y;
        const float minOffset = (axis == 0 ? view.XMin() - content.XMin() : view.YMin() - content.YMin()) - d;
        const float maxOffset = (axis == 0 ? view.XMax() - content.XMax() : view.YMax() - content.YMax()) - d;
        // Both cases cannot hold at once, since the content box is never smaller than the view.
        // The tolerance keeps rounding noise from nudging the content every frame.
        if (minOffset < -0.001f)
            At(offset, axis) = minOffset;
        else if (maxOffset > 0.001f)
            At(offset, axis) = maxOffset;
    }
    return offset;
}

// A disabled axis keeps its current value whatever the caller passes. Listeners run after the
// write, and not at all when the position is unchanged.
void ScrollRect::SetContentPosition(Vector2 anchored) {
    RectTransform* content = content_.Get();
    if (!content) return;
    Vector2 current = content->AnchoredPosition();
    if (!horizontal_) anchored.x = current.x;
    if (!vertical_) anchored.y = current.y;
    if (anchored == current) return;
    content->SetAnchoredPosition(anchored);
    onValueChanged.Invoke(NormalizedPosition());
}

Vector2 ScrollRect::NormalizedPosition() const {
    const Rect view = ViewBounds();
    const Rect content = ContentBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float viewMin = axis == 0 ? view.XMin() : view.YMin();
        const float contentMin = axis == 0 ? content.XMin() : content.YMin();
        const float hidden = axis == 0 ? content.width - view.width : content.height - view.height;
        // Content that starts 50 before the view with 200 hidden gives 0.25. With nothing hidden
        // there is no range to divide by, so the result is just 0 or 1.
        At(out, axis) =
            hidden <= 0.0f ? (viewMin > contentMin + 0.001f ? 1.0f : 0.0f) : (viewMin - contentMin) / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetAxis(0, position.x);
    SetAxis(1, position.y);
}

void ScrollRect::SetAxis(int axis, float value) {
    RectTransform* content = content_.Get();
    if (!content) return;
    const Rect view = ViewBounds();
    const Rect bounds = ContentBounds();
    const float hidden = axis == 0 ? bounds.width - view.width : bounds.height - view.height;
    const float targetMin = (axis == 0 ? view.XMin() : view.YMin()) - value * hidden;
    Vector2 anchored = content->AnchoredPosition();
    At(anchored, axis) += targetMin - (axis == 0 ? bounds.XMin() : bounds.YMin());
    // SetContentPosition ignores disabled axes, so the flags are switched for this one call: the
    // requested axis moves even when dragging along it is off, and the other stays put.
    const bool wasHorizontal = horizontal_, wasVertical = vertical_;
    horizontal_ = axis == 0;
    vertical_ = axis == 1;
    SetContentPosition(anchored);
    horizontal_ = wasHorizontal;
    vertical_ = wasVertical;
}

bool ScrollRect::PointerInViewport(const PointerEventData& eventData, Vector2& local) const {
    const RectTransform* view = Viewport();
    if (!view) return false;
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                    canvas ? canvas->EventCamera() : nullptr, local);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled() || !content_) return;
    if (!PointerInViewport(eventData, pointerStart_)) return;
    contentStart_ = content_->AnchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || !IsActiveAndEnabled() || !content_) return;
    Vector2 local;
    if (!PointerInViewport(eventData, local)) return;
    // Measured from the start of the drag, not from the last event, so a pointer that overshoots
    // the end must come back the same distance before the content follows again. The delta is
    // taken from the current position because ClampOffset measures the current bounds.
    const Vector2 target = contentStart_ + (local - pointerStart_);
    const Vector2 delta = target - content_->AnchoredPosition();
    SetContentPosition(target + ClampOffset(delta));
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    if (dragging_ || !content_) return;
    const Vector2 offset = ClampOffset({});
    if (offset != Vector2{}) SetContentPosition(content_->AnchoredPosition() + offset);
}

}  // namespace Engine
