/*
 * Converts between bytes, standard Base64 and UTF-8 text by handing over to the engine, and makes
 * Base64 fit for a URL by literal replacement. Only "+" and "/" are escaped, so "a+b/c=" becomes
 * "a%2Bb%2Fc=" with its padding kept.
 */
#include "kit/OvUtils/Cryptography/EncryptionExt.h"

#include "engine/crypto/Base64.h"
#include "engine/crypto/Utf8.h"

namespace OvKit {
namespace {

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    while (true) {
        const std::size_t found = text.find(from, start);
        if (found == std::string_view::npos) break;
        out.append(text.substr(start, found - start));
        out.append(to);
        // Resuming behind the match keeps inserted text from being searched again. An empty from
        // would never advance, so callers must pass at least one character.
        start = found + from.size();
    }
    out.append(text.substr(start));
    return out;
}

}  // namespace

std::string EncryptionExt::ToStringBase64(std::span<const std::uint8_t> bytes) { return Engine::Base64::Encode(bytes); }

Engine::CryptoResult<Engine::Bytes> EncryptionExt::ToBytesFromBase64String(std::string_view text) {
    return Engine::Base64::Decode(text);
}

std::string EncryptionExt::ToUrlFriendly(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, "+", REPLACE_PLUS), "/", REPLACE_SLASH);
}

std::string EncryptionExt::FromUrlFriendly(std::string_view text) {
    // The escapes match by exact case: "%2b" stays as it is.
    return ReplaceAll(ReplaceAll(text, REPLACE_PLUS, "+"), REPLACE_SLASH, "/");
}

Engine::Bytes EncryptionExt::FromStringToBytes(std::string_view text) { return Engine::Utf8::ToBytes(text); }

std::string EncryptionExt::FromBytesToString(std::span<const std::uint8_t> bytes) { return Engine::Utf8::FromBytes(bytes); }

}  // namespace OvKit
