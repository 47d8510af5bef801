#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/CryptoResult.h"

namespace Engine {

// Message digests through OpenSSL's EVP interface. A digest fails only when the provider refuses
// the algorithm (MD5 under a FIPS-only configuration, for one).
class Digest {
public:
    // 32 bytes.
    static CryptoResult<Bytes> Sha256(std::span<const std::uint8_t> bytes);
    static CryptoResult<Bytes> Sha256(std::string_view text);
    // 64 lower-case hexadecimal digits.
    static CryptoResult<std::string> Sha256Hex(std::string_view text);

    // 16 bytes.
    static CryptoResult<Bytes> Md5(std::span<const std::uint8_t> bytes);
    static CryptoResult<Bytes> Md5(std::string_view text);
    // 32 lower-case hexadecimal digits.
    static CryptoResult<std::string> Md5Hex(std::string_view text);

    // Two digits a byte, in order.
    static std::string ToHex(std::span<const std::uint8_t> bytes, bool upperCase = false);
};

}  // namespace Engine
