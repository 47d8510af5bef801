#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/CryptoResult.h"

namespace Engine {

// Standard Base64 (RFC 4648 section 4, "=" padding, no line breaks).
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // The bytes of the text as they stand (UTF-8 for our strings).
    static std::string Encode(std::string_view text);

    // Strict: the length is a multiple of 4, only the 64 letters, "=" only as the last one or two
    // characters; no white space. Anything else fails.
    static CryptoResult<Bytes> Decode(std::string_view text);
};

}  // namespace Engine
