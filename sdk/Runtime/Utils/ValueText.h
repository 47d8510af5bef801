/*
 * Turns values into text through one overload set, ValueText, picked by the argument's static
 * type. Floating-point values, alone or as components of vectors, quaternions and float colours,
 * all go through FloatText, so special values are spelled alike everywhere. Absent texts, objects
 * and shared records all give "null", which a text holding that word gives too.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "sdk/Runtime/Types/Color32.h"
#include "sdk/Runtime/Types/LayerMask.h"
#include "sdk/Runtime/Types/Quaternion.h"
#include "sdk/Runtime/Types/Vector4.h"
#include "sdk/Runtime/Utils/TypeName.h"

namespace MorvaneSDK::Utils {

// The default text of a value, as the framework's ToString operations give it: bool as
// "True"/"False", numbers in decimal (shortest round-trip form for floats), an absent text or
// object as "null", an object by its name.
inline std::string FloatText(double v) {
    // Handled before fmt, which would write "nan" and "inf" instead.
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{}", v);
}
// Kept apart from the double version because the shortest form depends on the type: 0.1f gives
// "0.1" here, but widened to double it would give "0.10000000149011612".
inline std::string FloatText(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{}", v);
}

inline std::string ValueText(bool v) { return v ? "True" : "False"; }
inline std::string ValueText(float v) { return FloatText(v); }
inline std::string ValueText(double v) { return FloatText(v); }
inline std::string ValueText(const std::string& v) { return v; }
// Without this overload a string literal would convert to bool and print "True". The null test is
// needed because a std::string must not be built from a null pointer.
inline std::string ValueText(const char* v) { return v ? std::string(v) : std::string("null"); }
inline std::string ValueText(const std::optional<std::string>& v) { return v ? *v : std::string("null"); }

// One UTF-16 code unit as UTF-8 (a lone surrogate becomes U+FFFD).
inline std::string ValueText(char16_t c) {
    std::uint32_t cp = c;
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // Two bytes, for 0x80 to 0x7FF: U+00E9 gives 0xC3 0xA9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // Three bytes, for the rest of the 16-bit range: U+20AC gives 0xE2 0x82 0xAC. No four-byte
        // form is needed, since one code unit cannot exceed 0xFFFF.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// Signed and unsigned types widen separately, so a large uint64_t value is not printed as
// negative.
template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char16_t>) std::string ValueText(T v) {
    // int8_t/uint8_t are numbers here, not characters.
    if constexpr (std::is_signed_v<T>)
        return fmt::format("{}", static_cast<std::int64_t>(v));
    else
        return fmt::format("{}", static_cast<std::uint64_t>(v));
}

inline std::string ValueText(Engine::Vector2 v) { return fmt::format("({}, {})", FloatText(v.x), FloatText(v.y)); }
inline std::string ValueText(Engine::Vector3 v) {
    return fmt::format("({}, {}, {})", FloatText(v.x), FloatText(v.y), FloatText(v.z));
}
inline std::string ValueText(Vector4 v) {
    return fmt::format("({}, {}, {}, {})", FloatText(v.x), FloatText(v.y), FloatText(v.z), FloatText(v.w));
}
inline std::string ValueText(Quaternion q) {
    return fmt::format("({}, {}, {}, {})", FloatText(q.x), FloatText(q.y), FloatText(q.z), FloatText(q.w));
}
inline std::string ValueText(Engine::Color c) {
    return fmt::format("RGBA({}, {}, {}, {})", FloatText(c.r), FloatText(c.g), FloatText(c.b), FloatText(c.a));
}
inline std::string ValueText(Color32 c) { return fmt::format("RGBA({}, {}, {}, {})", c.r, c.g, c.b, c.a); }
inline std::string ValueText(LayerMask m) { return fmt::format("{}", m.value); }

template <class T>
std::string ValueText(const Engine::Handle<T>& h) {
    // Fetched once, so the null test and the name use the same pointer.
    const T* object = h.Get();
    return object ? object->Name() : std::string("null");
}

// A shared object: its own ToString, else its name, else its kind; "null" when absent.
template <class T>
std::string ValueText(const std::shared_ptr<T>& p) {
    if (!p) return "null";
    // The checks look at T as declared, not at the object's run-time type, and ToString wins when
    // both members exist. Qualifiers are stripped for the last case because TypeName matches
    // exactly.
    if constexpr (requires { p->ToString(); })
        return p->ToString();
    else if constexpr (requires { p->Name(); })
        return std::string(p->Name());
    else
        return TypeName<std::remove_cv_t<T>>();
}

}  // namespace MorvaneSDK::Utils
