#pragma once

#include "engine/core/BindableEvent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/device/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

namespace Engine {

class RectTransform;

enum class ScrollMovementType {
    Unrestricted,
    // The content never leaves a gap inside the viewport; content smaller than the viewport
    // stays at the side of its pivot.
    Clamped,
};

// Scrolls a content rectangle (a child of the viewport) by dragging. The drag reaches it from
// any element below it that does not take drags itself, so the viewport needs a Graphic (an
// image, possibly transparent) to catch drags over empty space; dragging a button cancels
// its click. Pair the viewport with a RectMask2D to clip the content. No inertia: the content
// stops where the drag ends.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // The normalised position after every move.
    BindableEvent<Vector2> onValueChanged;

    RectTransform* Content() const { return content_.Get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    // Its own rectangle when not set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    ScrollMovementType MovementType() const { return movementType_; }
    void SetMovementType(ScrollMovementType type) { movementType_ = type; }

    // 0 shows the content's left/bottom end, 1 its right/top end.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetAxis(0, value); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetAxis(1, value); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    // In the viewport's space.
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    Vector2 ClampOffset(Vector2 delta) const;
    void SetContentPosition(Vector2 anchored);
    void SetAxis(int axis, float value);
    bool PointerInViewport(const PointerEventData& eventData, Vector2& local) const;

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    ScrollMovementType movementType_ = ScrollMovementType::Clamped;
    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
};

}  // namespace Engine
