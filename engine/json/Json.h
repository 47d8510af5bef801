#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace Engine {

using Json = nlohmann::json;

namespace JsonUtil {

// Parses text; a syntax error is logged (with what) and gives nothing.
std::optional<Json> Parse(std::string_view text, std::string_view what);

// Reads a JSON number into an integer or floating-point field. False, and out untouched, when
// the JSON is not a number or the field cannot hold it: an integer takes only whole numbers in
// its range, a float only finite numbers in its range. Never converts a NaN or an out-of-range
// double.
template <class T>
requires((std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_floating_point_v<T>)
bool ReadNumber(const Json& j, T& out) {
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) return false;
        const double v = j.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(Limits::max())) return false;
        out = static_cast<T>(v);
        return true;
    } else {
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
            const double v = j.get<double>();
            if (!std::isfinite(v) || v != std::trunc(v)) return false;
            if (v < static_cast<double>(Limits::min()) || v >= std::ldexp(1.0, Limits::digits)) return false;
            out = static_cast<T>(v);
            return true;
        }
        return false;
    }
}

// Reads a member into field when it is present and of a fitting kind; otherwise the field keeps
// its value (a member of the wrong kind, or a number the field cannot hold, is logged).
template <class T>
void ReadMember(const Json& object, const char* name, T& field) {
    if (!object.is_object()) return;
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    if constexpr ((std::is_integral_v<T> && !std::is_same_v<T, bool>) || std::is_floating_point_v<T>) {
        if (!ReadNumber(*it, field))
            Log::Error("JSON member '{}' ignored: {} is not a number the field can hold; the default is kept", name, it->dump());
        return;
    }
    try {
        T value = field;
        it->get_to(value);
        field = std::move(value);
    } catch (const Json::exception& e) {
        Log::Error("JSON member '{}' ignored: {}; the default is kept", name, e.what());
    }
}

// Fills a record from JSON text; members absent from the text keep their current values.
template <class T>
bool FromJson(std::string_view text, T& record, std::string_view what) {
    auto json = Parse(text, what);
    if (!json) return false;
    if (!json->is_object()) {
        Log::Warning("{}: expected a JSON object", what);
        return false;
    }
    try {
        from_json(*json, record);
    } catch (const Json::exception& e) {
        Log::Warning("{}: {}", what, e.what());
        return false;
    }
    return true;
}

template <class T>
std::string ToJson(const T& record, bool pretty = false) {
    Json j = record;
    return pretty ? j.dump(2) : j.dump();
}

}  // namespace JsonUtil
}  // namespace Engine

#define ENGINE_JSON_READ_MEMBER(member) ::Engine::JsonUtil::ReadMember(nlohmann_json_j, #member, nlohmann_json_t.member);

// Declares to_json/from_json for a record: every listed member is written, and read when
// present (absent members keep their values). Use inside the struct.
#define ENGINE_JSON_RECORD(Type, ...)                                                                      \
    friend void to_json(nlohmann::json& nlohmann_json_j, const Type& nlohmann_json_t) {                   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                          \
    }                                                                                                      \
    friend void from_json(const nlohmann::json& nlohmann_json_j, Type& nlohmann_json_t) {                 \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ENGINE_JSON_READ_MEMBER, __VA_ARGS__))                   \
    }
