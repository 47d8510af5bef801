#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/crypto/CryptoResult.h"

struct evp_pkey_st;

namespace Engine {

// The numbers of an RSA key as unsigned big-endian bytes, under the names of the XML key-value
// form. Exported keys use fixed widths: `modulus` and `d` as long as the modulus, the five CRT
// parts half that, `exponent` minimal. The private parts are empty for a public key.
// Key material: never log it.
struct RsaKeyComponents {
    Bytes modulus;
    Bytes exponent;
    Bytes d;
    Bytes p;
    Bytes q;
    Bytes dp;
    Bytes dq;
    Bytes inverseQ;

    bool HasPrivatePart() const { return !d.empty(); }
};

// An RSA key (a pair, or a public key alone) held by OpenSSL. Move-only. Generation takes a
// noticeable time (tens to hundreds of milliseconds): run it on a worker thread. One thread at
// a time may use a key; hand it over with a release/acquire flag or a queue.
class RsaKeyPair {
public:
    enum class PublicKeyFormat {
        SubjectPublicKeyInfo,  // RFC 5280, "BEGIN PUBLIC KEY"
        Pkcs1,                 // RFC 8017 RSAPublicKey, "BEGIN RSA PUBLIC KEY"
    };

    RsaKeyPair(RsaKeyPair&&) noexcept;
    RsaKeyPair& operator=(RsaKeyPair&&) noexcept;
    ~RsaKeyPair();

    // A fresh key pair with public exponent 65537.
    static CryptoResult<RsaKeyPair> Generate(int bits = 2048);
    // A public key from DER bytes in either format.
    static CryptoResult<RsaKeyPair> FromPublicKeyDer(std::span<const std::uint8_t> der, PublicKeyFormat format);
    // A public key (private parts empty) or a key pair (all five private parts and d present).
    static CryptoResult<RsaKeyPair> FromComponents(const RsaKeyComponents& components);

    int Bits() const;
    bool HasPrivateKey() const { return hasPrivate_; }

    CryptoResult<Bytes> PublicKeyDer(PublicKeyFormat format) const;
    CryptoResult<std::string> PublicKeyPem(PublicKeyFormat format) const;
    // Standard Base64 of PublicKeyDer; for a 2048-bit key in SubjectPublicKeyInfo form that is
    // 392 characters without padding.
    CryptoResult<std::string> PublicKeyBase64(PublicKeyFormat format) const;

    // Only the public numbers, or every number when includePrivate (fails for a public key).
    CryptoResult<RsaKeyComponents> Components(bool includePrivate) const;

    // RSASSA-PKCS1-v1_5 with SHA-256 (RFC 8017); deterministic. Needs the private key.
    CryptoResult<Bytes> Sign(std::span<const std::uint8_t> message) const;
    CryptoResult<Bytes> Sign(std::string_view message) const;

    // True when the signature matches, false when it does not (or is malformed); a failure only
    // when the check itself could not run.
    CryptoResult<bool> Verify(std::span<const std::uint8_t> message, std::span<const std::uint8_t> signature) const;
    CryptoResult<bool> Verify(std::string_view message, std::span<const std::uint8_t> signature) const;

private:
    struct KeyDeleter {
        void operator()(evp_pkey_st* key) const;
    };

    RsaKeyPair(evp_pkey_st* key, bool hasPrivate);

    std::unique_ptr<evp_pkey_st, KeyDeleter> key_;
    bool hasPrivate_ = false;
};

}  // namespace Engine
