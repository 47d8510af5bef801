/*
 * Answers size queries by asking the enabled layout elements on one object and settling on a
 * single value per property. Each property is settled separately, so the min width may come from
 * one component and the preferred width from another.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// The highest priority wins even with a smaller value, and equal priorities give the largest.
// Values of 80 at priority 0 and 50 at priority 1 give 50; 50 and 70, both at priority 1, give 70.
template <class Select>
float Property(const RectTransform& rect, Select select, float fallback) {
    int bestPriority = INT_MIN;
    float best = fallback;
    for (const auto& c : rect.gameObject().Components()) {
        if (!c->Enabled() || c->IsDestroying()) continue;
        const auto* element = dynamic_cast<const ILayoutElement*>(c.get());
        if (!element) continue;
        const float value = select(*element);
        // A negative value means no opinion. It is skipped before its priority counts, so a
        // LayoutElement left at -1 does not hide the size an Image on the same object asks for.
        if (value < 0.0f) continue;
        const int priority = element->LayoutPriority();
        if (priority > bestPriority) {
            bestPriority = priority;
            best = value;
        } else if (priority == bestPriority && value > best) {
            best = value;
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float min = GetMinSize(rect, axis);
    const float preferred = axis == 0 ? Property(
                                            rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0.0f)
                                      : Property(
                                            rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0.0f);
    // The two may come from different components and disagree: a min of 120 with a preferred size
    // of 80 gives 120.
    return std::max(min, preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(
                           rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0.0f)
                     : Property(
                           rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const GameObject& object) {
    // One matching component is enough, whatever its priority.
    for (const auto& c : object.Components()) {
        const auto* e = dynamic_cast<const LayoutElement*>(c.get());
        if (e && e->Enabled() && !e->IsDestroying() && e->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace Engine
