#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "sdk/Runtime/Types/Quaternion.h"

namespace MorvaneSDK::Utils {

// The framework's default equality of values:
// - numbers, vectors, masks and records by their own ==; a float not-a-number equals a
//   not-a-number, a vector's not-a-number component never equals;
// - colours and quaternions component by component, a not-a-number equal to a not-a-number;
// - references (texts, objects, shared records): absent equals only absent; otherwise text by
//   content, objects and records by identity. A destroyed object counts as absent.
template <class T>
bool ValuesEqual(const T& a, const T& b) {
    return a == b;
}

inline bool SameFloat(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

inline bool ValuesEqual(const float& a, const float& b) { return SameFloat(a, b); }
inline bool ValuesEqual(const double& a, const double& b) { return a == b || (std::isnan(a) && std::isnan(b)); }
inline bool ValuesEqual(const Engine::Color& a, const Engine::Color& b) {
    return SameFloat(a.r, b.r) && SameFloat(a.g, b.g) && SameFloat(a.b, b.b) && SameFloat(a.a, b.a);
}
inline bool ValuesEqual(const Quaternion& a, const Quaternion& b) {
    return SameFloat(a.x, b.x) && SameFloat(a.y, b.y) && SameFloat(a.z, b.z) && SameFloat(a.w, b.w);
}
inline bool ValuesEqual(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    if (!a) return !b;
    return b && *a == *b;
}
template <class U>
bool ValuesEqual(const Engine::Handle<U>& a, const Engine::Handle<U>& b) {
    if (!a) return !b;
    return a == b;
}
template <class U>
bool ValuesEqual(const std::shared_ptr<U>& a, const std::shared_ptr<U>& b) {
    if (!a) return !b;
    return a == b;
}

}  // namespace MorvaneSDK::Utils
