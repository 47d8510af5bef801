#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/CryptoResult.h"

namespace Engine {

// Our strings hold UTF-8; these move text to and from the byte form the ciphers work on.
class Utf8 {
public:
    static Bytes ToBytes(std::string_view text);

    // Reads bytes as UTF-8 text; each ill-formed sequence (its longest valid-looking start, as
    // Unicode recommends) becomes U+FFFD, so the result is always valid UTF-8.
    static std::string FromBytes(std::span<const std::uint8_t> bytes);

    static bool IsValid(std::string_view text);
};

}  // namespace Engine
