/*
 * Keeps a stored value within its range and mirrors it in the anchors of the fill and handle
 * rectangles. Pointer input becomes a fraction of the track, then a value, and passes through Set
 * like a write from code, so clamping, rounding and notification are the same for both. Settings
 * that change how the value is shown refresh the anchors themselves.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {
namespace {

bool Vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }

}  // namespace

// The refresh after Set is needed because Set returns early when the value stays the same, though
// its fraction may not. With value 5 in a range up to 10, moving the minimum from 0 to -10 shifts
// the fraction from 0.5 to 0.75.
void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetValue(float v) { Set(v, true); }

void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

float Slider::NormalizedValue() const {
    if (minValue_ == maxValue_) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::Lerp(minValue_, maxValue_, t)); }

void Slider::SetDirection(SliderDirection direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    fillRect_ = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    handleRect_ = rect;
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // NaN compares unequal to itself, so if it were stored, Set would see a change on every write.
    if (std::isnan(v)) v = minValue_;
    float clamped = Mathf::Clamp(v, minValue_, maxValue_);
    if (wholeNumbers_) clamped = std::nearbyint(clamped);
    return clamped;
}

void Slider::Set(float v, bool notify) {
    const float next = ClampValue(v);
    if (next == value_) return;
    value_ = next;
    // Anchors are updated before listeners run, so they see the slider in its new state. A
    // listener that writes the same value back ends at the check above.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    const bool vertical = Vertical(direction_), reversed = Reversed(direction_);
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 min{}, max{1.0f, 1.0f};
        float& lo = vertical ? min.y : min.x;
        float& hi = vertical ? max.y : max.x;
        // At t = 0.25 a left-to-right fill spans anchors 0 to 0.25 and a right-to-left one 0.75 to
        // 1. The other axis stays at the full 0 to 1.
        if (reversed)
            lo = 1.0f - t;
        else
            hi = t;
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        Vector2 min{}, max{1.0f, 1.0f};
        const float at = reversed ? 1.0f - t : t;
        if (vertical)
            min.y = max.y = at;
        else
            min.x = max.x = at;
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateFromPointer(const PointerEventData& eventData) {
    // The handle's parent is preferred as the track, then the fill's parent, then the slider's own
    // rectangle.
    RectTransform* area = nullptr;
    if (RectTransform* handle = handleRect_.Get()) area = handle->ParentRect();
    if (!area)
        if (RectTransform* fill = fillRect_.Get()) area = fill->ParentRect();
    if (!area) area = dynamic_cast<RectTransform*>(&transform());
    if (!area) return;
    const Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, eventData.position,
                                                                  canvas ? canvas->EventCamera() : nullptr, local))
        return;
    const Rect r = area->GetRect();
    const bool vertical = Vertical(direction_);
    const float size = vertical ? r.height : r.width;
    if (size <= 0.0f) return;
    // Local coordinates have the pivot at zero, so the rectangle's own start is subtracted: with x
    // from -100, width 200 and the pointer at -50, t is 0.25, or 0.75 after reversal. A pointer
    // beyond either end gives that end.
    float t = Mathf::Clamp01(vertical ? (local.y - r.y) / size : (local.x - r.x) / size);
    if (Reversed(direction_)) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base call comes first and unconditionally, so the press is recorded even when the value
    // may not change.
    Selectable::OnPointerDown(eventData);
    if (IsActiveAndEnabled() && IsInteractable()) UpdateFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsActiveAndEnabled() && IsInteractable()) UpdateFromPointer(eventData);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

}  // namespace Engine
