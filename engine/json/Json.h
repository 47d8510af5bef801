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

// Whether a JSON number fits a field of kind T: finite and within T's range (a fraction read into
// an integer is cut, as a plain read does). Anything that is not a number into an arithmetic field
// is for the reader to refuse.
template <class T>
bool NumberFits(const Json& value) {
    if constexpr (std::is_same_v<T, bool> || !std::is_arithmetic_v<T>) {
        return true;
    } else {
        if (!value.is_number()) return true;
        if constexpr (std::is_floating_point_v<T>) {
            const double d = value.get<double>();
            return std::isfinite(d) && std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max());
        } else {
            // 2^digits is exact in a double: the first value past T's range.
            const double past = std::ldexp(1.0, std::numeric_limits<T>::digits);
            if (value.is_number_float()) {
                const double d = value.get<double>();
                if (!std::isfinite(d)) return false;
                return std::is_signed_v<T> ? d >= -past && d < past : d > -1.0 && d < past;
            }
            if (value.is_number_unsigned())
                return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
            const std::int64_t i = value.get<std::int64_t>();
            if constexpr (std::is_signed_v<T>)
                return i >= static_cast<std::int64_t>(std::numeric_limits<T>::min()) &&
                       i <= static_cast<std::int64_t>(std::numeric_limits<T>::max());
            else
                return i >= 0 && static_cast<std::uint64_t>(i) <= static_cast<std::uint64_t>(std::numeric_limits<T>::max());
        }
    }
}

// Reads a member into field when it is present, of a fitting kind and, for a number, within the
// field's range; otherwise the field keeps its value and the member is reported as an error.
template <class T>
void ReadMember(const Json& object, const char* name, T& field) {
    if (!object.is_object()) return;
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return;
    if (!NumberFits<T>(*it)) {
        Log::Error("JSON member '{}' ignored: {} is out of range; the default is kept", name, it->dump());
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
