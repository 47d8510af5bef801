#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "sdk/Runtime/Types/Color32.h"
#include "sdk/Runtime/Types/LayerMask.h"
#include "sdk/Runtime/Types/Quaternion.h"
#include "sdk/Runtime/Types/Vector4.h"
#include "sdk/Runtime/Variables/SceneInfo.h"

namespace MorvaneSDK::Variables::VariableJson {

// Readers of authored variable fields. Each answers false, and leaves the value alone, when the
// JSON does not hold a value of the kind (a number out of the kind's range included).

inline bool Read(const Engine::Json& j, bool& out) {
    if (!j.is_boolean()) return false;
    out = j.get<bool>();
    return true;
}

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) bool Read(const Engine::Json& j, T& out) {
    using Limits = std::numeric_limits<T>;
    if (j.is_number_unsigned()) {
        const auto v = j.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max())) return false;
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if constexpr (std::is_unsigned_v<T>) {
            if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max())) return false;
        } else {
            if (v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max()))
                return false;
        }
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_float()) {
        // Only whole numbers that fit; never a cast of a NaN or out-of-range double.
        const double v = j.get<double>();
        if (!std::isfinite(v) || v != std::trunc(v)) return false;
        if (v < static_cast<double>(Limits::min()) || v >= std::ldexp(1.0, Limits::digits)) return false;
        out = static_cast<T>(v);
        return true;
    }
    return false;
}

template <class T>
requires std::is_floating_point_v<T>
bool Read(const Engine::Json& j, T& out) {
    if (!j.is_number()) return false;
    out = static_cast<T>(j.get<double>());
    return true;
}

inline bool Read(const Engine::Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

inline bool Read(const Engine::Json& j, std::optional<std::string>& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}

namespace detail {
inline bool Floats(const Engine::Json& j, std::initializer_list<std::pair<const char*, float*>> fields) {
    if (!j.is_object()) return false;
    for (const auto& [name, field] : fields) {
        auto it = j.find(name);
        if (it != j.end() && !it->is_number()) return false;
    }
    for (const auto& [name, field] : fields) {
        auto it = j.find(name);
        if (it != j.end()) *field = static_cast<float>(it->get<double>());
    }
    return true;
}
}  // namespace detail

inline bool Read(const Engine::Json& j, Engine::Vector2& out) {
    Engine::Vector2 v = out;
    if (!detail::Floats(j, {{"x", &v.x}, {"y", &v.y}})) return false;
    out = v;
    return true;
}
inline bool Read(const Engine::Json& j, Engine::Vector3& out) {
    Engine::Vector3 v = out;
    if (!detail::Floats(j, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}})) return false;
    out = v;
    return true;
}
inline bool Read(const Engine::Json& j, Vector4& out) {
    Vector4 v = out;
    if (!detail::Floats(j, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}})) return false;
    out = v;
    return true;
}
inline bool Read(const Engine::Json& j, Quaternion& out) {
    Quaternion v = out;
    if (!detail::Floats(j, {{"x", &v.x}, {"y", &v.y}, {"z", &v.z}, {"w", &v.w}})) return false;
    out = v;
    return true;
}
inline bool Read(const Engine::Json& j, Engine::Color& out) {
    Engine::Color v = out;
    if (!detail::Floats(j, {{"r", &v.r}, {"g", &v.g}, {"b", &v.b}, {"a", &v.a}})) return false;
    out = v;
    return true;
}
inline bool Read(const Engine::Json& j, Color32& out) {
    if (!j.is_object()) return false;
    Color32 v = out;
    for (auto [name, field] :
         {std::pair{"r", &v.r}, std::pair{"g", &v.g}, std::pair{"b", &v.b}, std::pair{"a", &v.a}}) {
        auto it = j.find(name);
        if (it != j.end() && !Read(*it, *field)) return false;
    }
    out = v;
    return true;
}
inline bool Read(const Engine::Json& j, LayerMask& out) { return Read(j, out.value); }

// Shared objects (clips, sprites, curves) come from code, not from asset data.
template <class U>
bool Read(const Engine::Json& /*j*/, std::shared_ptr<U>& /*out*/) {
    return false;
}

inline bool Read(const Engine::Json& j, std::shared_ptr<SceneInfo>& out) {
    if (!j.is_object()) return false;
    auto scene = std::make_shared<SceneInfo>();
    from_json(j, *scene);
    out = std::move(scene);
    return true;
}

// Scene objects are wired by scene builders, never read from asset data.
template <class U>
bool Read(const Engine::Json& /*j*/, Engine::Handle<U>& /*out*/) {
    return false;
}

// Reads a member when present; a member of the wrong kind is logged and ignored.
template <class T>
void ReadMember(const Engine::Json& object, const char* name, T& field) {
    if (!object.is_object()) return;
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    if (!Read(*it, field)) Engine::Log::Warning("JSON member '{}' ignored: not a value of the variable's kind", name);
}

}  // namespace MorvaneSDK::Variables::VariableJson
