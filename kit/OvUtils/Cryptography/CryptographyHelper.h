#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/CryptoResult.h"

namespace OvKit {

// The kit's password-based text cipher (AES-256-CBC, PKCS#7, key = SHA-256 of the password's
// UTF-8 bytes, a zero IV), a path-safe Base64, an MD5 hex digest, and the scrambler that keeps
// the kit's default credentials at rest. Failures come back as results, never as exceptions.
// Main thread only: the per-password cache has no lock.
class CryptographyHelper {
public:
    // Standard Base64 (with "=") of the encrypted UTF-8 bytes.
    static Engine::CryptoResult<std::string> EncryptString(std::string_view plainText, std::string_view password);
    // Fails on text that is not Base64 and on bad padding (a wrong password).
    static Engine::CryptoResult<std::string> DecryptString(std::string_view cipherText, std::string_view password);
    // The same with the settings' PASS_DEFAULT.
    static Engine::CryptoResult<std::string> EncryptString(std::string_view plainText);
    static Engine::CryptoResult<std::string> DecryptString(std::string_view cipherText);
    static Engine::CryptoResult<std::string> Encrypt(std::string_view s) { return EncryptString(s); }
    static Engine::CryptoResult<std::string> Decrypt(std::string_view s) { return DecryptString(s); }

    // Standard Base64 of the UTF-8 bytes with every "/" replaced by "-".
    static std::string ToBase64(std::string_view str);
    static Engine::CryptoResult<std::string> FromBase64(std::string_view s);

    // MD5 of the ASCII form of the text (AsciiBytes), as 32 upper-case hex digits.
    static std::string CalculateMD5Hash(std::string_view input);
    // Two upper-case hex digits a byte.
    static std::string StringComposer(std::span<const std::uint8_t> hash);

    // The scrambler: UTF-8 bytes as ";"-joined decimals, ToBase64, then EncryptString with KEY.
    static Engine::CryptoResult<std::string> UselessEncode(std::string_view s);
    static Engine::CryptoResult<std::string> UselessDecode(std::string_view s);

    // Each character of UTF-8 text as one byte: ASCII as it stands, every other character as "?"
    // (two for a character beyond the 16-bit range, as a UTF-16 text would give), and every
    // ill-formed byte as "?".
    static std::string AsciiBytes(std::string_view text);

private:
    // The derived key of a password, made once and kept for the process.
    static const Engine::Bytes& _GetEncryptor(std::string_view password);
    static const Engine::Bytes& _AddEncryptor(std::string_view password);
    static std::map<std::string, Engine::Bytes, std::less<>>& _encryptors();
};

}  // namespace OvKit
