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
requires((std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_floating_point_v<T>)
bool Read(const Engine::Json& j, T& out) {
    return Engine::JsonUtil::ReadNumber(j, out);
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
    // The fields belong to the caller's copy, which is kept only when every member reads.
    if (!j.is_object()) return false;
    for (const auto& [name, field] : fields) {
        auto it = j.find(name);
        if (it != j.end() && !Engine::JsonUtil::ReadNumber(*it, *field)) return false;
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
