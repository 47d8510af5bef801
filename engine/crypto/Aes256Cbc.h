#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/crypto/CryptoResult.h"

namespace Engine {

// AES-256 in CBC mode with PKCS#7 padding. Each call sets up its own cipher context, so no
// state carries over between calls and calls on different threads do not interfere.
class Aes256Cbc {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t IvSize = 16;
    static constexpr std::size_t BlockSize = 16;

    // Output is the input rounded up to the next whole block (a full padding block when the
    // input is already whole blocks, so the empty input gives 16 bytes).
    static CryptoResult<Bytes> Encrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                       std::span<const std::uint8_t> iv);

    // Fails on a key or IV of the wrong size, a length that is not whole blocks, and on bad
    // padding (which is what a wrong key or corrupted input nearly always gives).
    static CryptoResult<Bytes> Decrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                                       std::span<const std::uint8_t> iv);
};

}  // namespace Engine
