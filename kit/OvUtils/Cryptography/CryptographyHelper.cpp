/*
 * Encrypts and decrypts text with AES-256-CBC under a key derived from a password, and offers
 * Base64, MD5 and byte-list helpers. Encrypting goes from UTF-8 bytes through the cipher to
 * Base64, and decrypting reverses each step. Derived keys are cached by password for the life of
 * the process. Failures of decoding or of the cipher come back as a CryptoResult. UselessEncode
 * and UselessDecode stack these layers and must stay exact mirrors.
 */
#include "kit/OvUtils/Cryptography/CryptographyHelper.h"

#include <algorithm>
#include <array>

#include "engine/crypto/Aes256Cbc.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Digest.h"
#include "engine/crypto/Utf8.h"
#include "kit/OvUtils/Cryptography/CryptographyHelperSettings.h"

namespace OvKit {
namespace {

using Engine::Bytes;
using Engine::CryptoResult;

// Both directions use this same vector and it is not written into the output, so changing it would
// leave existing texts unreadable in their first block.
constexpr std::array<std::uint8_t, Engine::Aes256Cbc::IvSize> ZeroIv{};

std::string Replace(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

// A whole decimal number from 0 to 255, digits only.
bool ParseByte(std::string_view text, std::uint8_t& out) {
    // At most three digits keep the value at 999 or less, so the int cannot overflow. "007" is
    // read as 7, while "256" and an empty part are refused.
    if (text.empty() || text.size() > 3) return false;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    if (value > 255) return false;
    out = static_cast<std::uint8_t>(value);
    return true;
}

}  // namespace

// The transparent comparison std::less<> lets a string_view be looked up without building a string
// first.
std::map<std::string, Bytes, std::less<>>& CryptographyHelper::_encryptors() {
    static std::map<std::string, Bytes, std::less<>> encryptors;
    return encryptors;
}

const Bytes& CryptographyHelper::_GetEncryptor(std::string_view password) {
    auto& cache = _encryptors();
    // The reference returned stays valid while other passwords are added, because a std::map does
    // not move its entries on insertion.
    if (auto it = cache.find(password); it != cache.end()) return it->second;
    return _AddEncryptor(password);
}

const Bytes& CryptographyHelper::_AddEncryptor(std::string_view password) {
    // SHA-256 yields 32 bytes whatever the password's length, exactly the size of an AES-256 key.
    auto digest = Engine::Digest::Sha256(Engine::Utf8::ToBytes(password));
    // SHA-256 fails only when the provider refuses it; an empty key then makes every call fail.
    return _encryptors()[std::string(password)] = digest ? std::move(digest).Value() : Bytes{};
}

CryptoResult<std::string> CryptographyHelper::EncryptString(std::string_view plainText, std::string_view password) {
    auto encrypted = Engine::Aes256Cbc::Encrypt(Engine::Utf8::ToBytes(plainText), _GetEncryptor(password), ZeroIv);
    if (!encrypted) return CryptoResult<std::string>::Failure(encrypted.Error());
    return CryptoResult<std::string>::Success(Engine::Base64::Encode(encrypted.Value()));
}

CryptoResult<std::string> CryptographyHelper::DecryptString(std::string_view cipherText, std::string_view password) {
    auto bytes = Engine::Base64::Decode(cipherText);
    // Text that is not valid Base64 fails here, before a key is looked up.
    if (!bytes) return CryptoResult<std::string>::Failure(bytes.Error());
    auto plain = Engine::Aes256Cbc::Decrypt(bytes.Value(), _GetEncryptor(password), ZeroIv);
    if (!plain) return CryptoResult<std::string>::Failure(plain.Error());
    return CryptoResult<std::string>::Success(Engine::Utf8::FromBytes(plain.Value()));
}

CryptoResult<std::string> CryptographyHelper::EncryptString(std::string_view plainText) {
    return EncryptString(plainText, CryptographyHelperSettings::i().PASS_DEFAULT);
}

CryptoResult<std::string> CryptographyHelper::DecryptString(std::string_view cipherText) {
    return DecryptString(cipherText, CryptographyHelperSettings::i().PASS_DEFAULT);
}

// Swaps '/' for '-', a character standard Base64 does not use, so FromBase64 can swap it back
// without loss. Three bytes of 0xFF encode to "////" and come out as "----".
std::string CryptographyHelper::ToBase64(std::string_view str) { return Replace(Engine::Base64::Encode(str), '/', '-'); }

CryptoResult<std::string> CryptographyHelper::FromBase64(std::string_view s) {
    auto bytes = Engine::Base64::Decode(Replace(std::string(s), '-', '/'));
    if (!bytes) return CryptoResult<std::string>::Failure(bytes.Error());
    return CryptoResult<std::string>::Success(Engine::Utf8::FromBytes(bytes.Value()));
}

std::string CryptographyHelper::CalculateMD5Hash(std::string_view input) {
    // Characters outside ASCII are hashed as question marks, so "é" and "?" give the same hash. A
    // failed digest yields an empty string.
    auto digest = Engine::Digest::Md5(AsciiBytes(input));
    return digest ? StringComposer(digest.Value()) : std::string{};
}

std::string CryptographyHelper::StringComposer(std::span<const std::uint8_t> hash) {
    return Engine::Digest::ToHex(hash, true);
}

CryptoResult<std::string> CryptographyHelper::UselessEncode(std::string_view s) {
    std::string numbers;
    // Reading bytes as unsigned keeps values above 127 positive. "Hi" becomes "72;105", which
    // ToBase64 turns into "NzI7MTA1" before encryption; "é" becomes "195;169".
    for (unsigned char byte : s) {
        if (!numbers.empty()) numbers += ';';
        numbers += std::to_string(static_cast<int>(byte));
    }
    return EncryptString(ToBase64(numbers), CryptographyHelperSettings::i().KEY);
}

CryptoResult<std::string> CryptographyHelper::UselessDecode(std::string_view s) {
    // Undoes the layers in reverse order: decrypt, Base64, then the number list. The first failing
    // layer's error is returned unchanged.
    auto decrypted = DecryptString(s, CryptographyHelperSettings::i().KEY);
    if (!decrypted) return decrypted;
    auto numbers = FromBase64(decrypted.Value());
    if (!numbers) return numbers;
    std::string bytes;
    const std::string& list = numbers.Value();
    // The empty text scrambles to an empty list, which must read back as the empty text.
    if (!list.empty()) {
        std::size_t start = 0;
        while (true) {
            // For "72;105" the first pass finds the separator at 2 and reads "72"; the second
            // starts at 3, finds none, reads "105" and ends. A doubled or trailing ';' produces an
            // empty part, which ParseByte refuses.
            const std::size_t end = list.find(';', start);
            const std::string_view part =
                std::string_view(list).substr(start, end == std::string::npos ? std::string::npos : end - start);
            std::uint8_t byte = 0;
            if (!ParseByte(part, byte)) return CryptoResult<std::string>::Failure("scrambled text holds a part that is no byte");
            bytes.push_back(static_cast<char>(byte));
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    return CryptoResult<std::string>::Success(
        Engine::Utf8::FromBytes({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}));
}

// Replaces each UTF-8 character outside ASCII by question marks, so the result holds ASCII bytes
// alone and is never longer than the input.
std::string CryptographyHelper::AsciiBytes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        // The lead byte gives the sequence length: 0xC3 means 2, 0xE2 means 3 and 0xF0 means 4. A
        // stray continuation byte such as 0x80 gets 0 and counts as malformed.
        std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 && lead < 0xE0 ? 2 : 0;
        // The length test must come before the loop, as it keeps text[i + k] inside the text when
        // a sequence is cut off at the end.
        bool wellFormed = length != 0 && i + length <= text.size();
        for (std::size_t k = 1; wellFormed && k < length; ++k)
            wellFormed = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        // Just one byte is consumed, so reading resumes at the very next one and a valid character
        // after the bad byte is still recognised.
        if (!wellFormed) {
            out += '?';
            ++i;
            continue;
        }
        // A four-byte character takes two UTF-16 units and gives two question marks; shorter ones
        // take one unit and give one.
        out += length == 4 ? "??" : "?";
        i += length;
    }
    return out;
}

}  // namespace OvKit
