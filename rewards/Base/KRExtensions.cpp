/*
 * Null-tolerant helpers that switch objects on or off, and conversions between seconds and whole
 * milliseconds.
 */
#include "rewards/Base/KRExtensions.h"

#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace Kindral::Utils {

Engine::GameObject* KRExtensions::AssureEnable(Engine::GameObject* view, bool enabled) {
    if (view && view->ActiveSelf() != enabled) view->SetActive(enabled);
    return view;
}

Engine::Component* KRExtensions::AssureEnable(Engine::Component* view, bool enabled) {
    if (view) AssureEnable(&view->gameObject(), enabled);
    return view;
}

int KRExtensions::ToMilliseconds(float seconds) {
    // 0.0015 s becomes 1.5 and then 1; -0.0015 s gives -1.
    const double ms = std::trunc(static_cast<double>(seconds) * 1000.0);
    // NaN fails both range checks below and would reach the cast, which is undefined for it.
    if (std::isnan(ms)) return 0;
    // The limits are tested before the cast, since converting an out-of-range double to int is
    // undefined; infinities end here too.
    if (ms >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (ms <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(ms);
}

float KRExtensions::ToSeconds(int milliseconds) { return static_cast<float>(milliseconds) * 0.001f; }

}  // namespace Kindral::Utils
