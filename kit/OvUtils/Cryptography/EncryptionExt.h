#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/CryptoResult.h"

namespace OvKit {

// Byte and text conversions of the score signer.
class EncryptionExt {
public:
    static constexpr std::string_view REPLACE_PLUS = "%2B";
    static constexpr std::string_view REPLACE_SLASH = "%2F";

    // Standard Base64 with "=" padding.
    static std::string ToStringBase64(std::span<const std::uint8_t> bytes);
    // Fails on text that is not standard Base64.
    static Engine::CryptoResult<Engine::Bytes> ToBytesFromBase64String(std::string_view text);
    // Every "+" as "%2B", then every "/" as "%2F".
    static std::string ToUrlFriendly(std::string_view text);
    // Every "%2B" as "+", then every "%2F" as "/".
    static std::string FromUrlFriendly(std::string_view text);
    static Engine::Bytes FromStringToBytes(std::string_view text);
    // Ill-formed UTF-8 reads as U+FFFD.
    static std::string FromBytesToString(std::span<const std::uint8_t> bytes);
};

}  // namespace OvKit
