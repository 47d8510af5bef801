/*
 * Converts between bytes and Base64 text with OpenSSL's one-shot block functions, in chunks of
 * whole groups so that the converted pieces join without a seam. Encoding has no failure path.
 * Decoding checks the text itself before OpenSSL sees it, since EVP_DecodeBlock tolerates
 * surrounding white space, and at the end cuts off the bytes that stood for padding.
 */
#include "engine/crypto/Base64.h"

#include <algorithm>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "engine/crypto/OpenSslError.h"

namespace Engine {
namespace {

// EVP's block functions take int lengths; large inputs go through in chunks of whole groups.
constexpr std::size_t kEncodeChunk = 3 * 1024 * 1024;
// A multiple of 4, so a chunk border cannot split a group and "=" can occur only in the last
// chunk.
constexpr std::size_t kDecodeChunk = 4 * 1024 * 1024;

bool IsBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string out;
    // Four characters for each started group of three: 4 bytes give (4 + 2) / 3 * 4 = 8.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t offset = 0; offset < bytes.size(); offset += kEncodeChunk) {
        const std::size_t length = std::min(kEncodeChunk, bytes.size() - offset);
        const std::size_t start = out.size();
        // EVP_EncodeBlock writes a terminating NUL after the groups.
        out.resize(start + (length + 2) / 3 * 4 + 1);
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + start),
                                            bytes.data() + offset, static_cast<int>(length));
        // Drops the NUL, so the next chunk starts right after the last character.
        out.resize(start + static_cast<std::size_t>(written));
    }
    return out;
}

std::string Base64::Encode(std::string_view text) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

CryptoResult<Bytes> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return CryptoResult<Bytes>::Failure("invalid Base64: length is not a multiple of 4");
    }
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=') {
        // The size is at least 4 here, so size() - 2 is in range.
        padding = text[text.size() - 2] == '=' ? 2 : 1;
    }
    // Only the counted padding is skipped, so "A===" (padding 2) fails at index 1.
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsBase64Letter(text[i])) {
            return CryptoResult<Bytes>::Failure(fmt::format("invalid Base64: unexpected character at {}", i));
        }
    }

    Bytes out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t offset = 0; offset < text.size(); offset += kDecodeChunk) {
        const std::size_t length = std::min(kDecodeChunk, text.size() - offset);
        const std::size_t start = out.size();
        out.resize(start + length / 4 * 3);
        const int written = EVP_DecodeBlock(out.data() + start,
                                            reinterpret_cast<const unsigned char*>(text.data() + offset),
                                            static_cast<int>(length));
        if (written < 0) {
            return CryptoResult<Bytes>::Failure(detail::TakeOpenSslError("invalid Base64"));
        }
        out.resize(start + static_cast<std::size_t>(written));
    }
    // EVP_DecodeBlock counts the padded positions as zero bytes.
    out.resize(out.size() - padding);
    return CryptoResult<Bytes>::Success(std::move(out));
}

}  // namespace Engine
