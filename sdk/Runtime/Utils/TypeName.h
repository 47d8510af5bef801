/*
 * Maps a type to a short fixed name, chosen at compile time, and leaves every type outside the
 * list to the engine's demangled name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/TypeName.h"

namespace MorvaneSDK::Utils {

// Readable name of a value kind, for diagnostics (ToString of events and collections).
template <class T>
std::string TypeName() {
    // Each test needs an exact match, so a const-qualified type misses the short names and reaches
    // the demangled one; strip qualifiers first. char16_t is a type distinct from uint16_t and
    // gets its own name, while plain and optional strings share "string".
    if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, std::uint8_t>)
        return "uint8";
    else if constexpr (std::is_same_v<T, std::int8_t>)
        return "int8";
    else if constexpr (std::is_same_v<T, char16_t>)
        return "char16";
    else if constexpr (std::is_same_v<T, std::int16_t>)
        return "int16";
    else if constexpr (std::is_same_v<T, std::uint16_t>)
        return "uint16";
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return "int32";
    else if constexpr (std::is_same_v<T, std::uint32_t>)
        return "uint32";
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return "int64";
    else if constexpr (std::is_same_v<T, std::uint64_t>)
        return "uint64";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, double>)
        return "double";
    else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>)
        return "string";
    else
        return Engine::DemangledTypeName(typeid(T));
}

}  // namespace MorvaneSDK::Utils
