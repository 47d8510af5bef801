/*
 * Computes SHA-256 and MD5 digests and writes bytes as hexadecimal. The public overloads differ
 * only in the algorithm name and the input type and meet in Compute; the hex forms take its result
 * through HexOf, which hands a failure on unchanged.
 */
#include "engine/crypto/Digest.h"

#include <openssl/evp.h>

#include "engine/crypto/OpenSslError.h"

namespace Engine {
namespace {

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Looks the algorithm up by name at run time, so one that no loaded provider offers shows up as a
// null md and becomes a failure. The buffer is sized from the algorithm, then cut to the length
// EVP_Digest reports.
CryptoResult<Bytes> Compute(const char* algorithm, std::span<const std::uint8_t> bytes) {
    EVP_MD* md = EVP_MD_fetch(nullptr, algorithm, nullptr);
    if (md == nullptr) {
        return CryptoResult<Bytes>::Failure(detail::TakeOpenSslError(std::string(algorithm) + " unavailable"));
    }
    Bytes out(static_cast<std::size_t>(EVP_MD_get_size(md)));
    unsigned int length = 0;
    const int ok = EVP_Digest(bytes.data(), bytes.size(), out.data(), &length, md, nullptr);
    // Released before the result is checked, so both outcomes free it.
    EVP_MD_free(md);
    if (ok != 1) {
        return CryptoResult<Bytes>::Failure(detail::TakeOpenSslError(std::string(algorithm) + " failed"));
    }
    out.resize(length);
    return CryptoResult<Bytes>::Success(std::move(out));
}

CryptoResult<std::string> HexOf(CryptoResult<Bytes> digest) {
    if (!digest) {
        return CryptoResult<std::string>::Failure(digest.Error());
    }
    return CryptoResult<std::string>::Success(Digest::ToHex(digest.Value()));
}

}  // namespace

CryptoResult<Bytes> Digest::Sha256(std::span<const std::uint8_t> bytes) { return Compute("SHA256", bytes); }
CryptoResult<Bytes> Digest::Sha256(std::string_view text) { return Compute("SHA256", AsBytes(text)); }
CryptoResult<std::string> Digest::Sha256Hex(std::string_view text) { return HexOf(Sha256(text)); }

CryptoResult<Bytes> Digest::Md5(std::span<const std::uint8_t> bytes) { return Compute("MD5", bytes); }
CryptoResult<Bytes> Digest::Md5(std::string_view text) { return Compute("MD5", AsBytes(text)); }
CryptoResult<std::string> Digest::Md5Hex(std::string_view text) { return HexOf(Md5(text)); }

std::string Digest::ToHex(std::span<const std::uint8_t> bytes, bool upperCase) {
    const char* digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // The high half comes first: 0x4F gives "4f", or "4F" in upper case.
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

}  // namespace Engine
