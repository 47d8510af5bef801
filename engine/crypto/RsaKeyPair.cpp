/*
 * Wraps an OpenSSL RSA key that is generated, decoded from DER or built from raw numbers, and
 * exports it again or signs and verifies with it. The factories hand the EVP_PKEY to a RsaKeyPair,
 * which owns it, and record whether a private part came along; Sign and Components check that flag
 * before asking OpenSSL. Contexts, builders and numbers sit in smart pointers, so early returns
 * release them. Failed OpenSSL calls are reported through OpenSslFailure, which empties the
 * thread's error queue, and Verify clears what a mismatch leaves there.
 */
#include "engine/crypto/RsaKeyPair.h"

#include <algorithm>
#include <vector>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/decoder.h>
#include <openssl/encoder.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include "engine/crypto/Base64.h"
#include "engine/crypto/OpenSslError.h"

namespace Engine {
namespace {

// The free function is part of the type, so the pointers below store no deleter and need none
// passed when they are constructed.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using PkeyCtxPtr = std::unique_ptr<EVP_PKEY_CTX, Freer<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using MdCtxPtr = std::unique_ptr<EVP_MD_CTX, Freer<EVP_MD_CTX, EVP_MD_CTX_free>>;
using EncoderCtxPtr = std::unique_ptr<OSSL_ENCODER_CTX, Freer<OSSL_ENCODER_CTX, OSSL_ENCODER_CTX_free>>;
using DecoderCtxPtr = std::unique_ptr<OSSL_DECODER_CTX, Freer<OSSL_DECODER_CTX, OSSL_DECODER_CTX_free>>;
using ParamBldPtr = std::unique_ptr<OSSL_PARAM_BLD, Freer<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>>;
using ParamsPtr = std::unique_ptr<OSSL_PARAM, Freer<OSSL_PARAM, OSSL_PARAM_free>>;
// Private numbers are wiped when freed.
using BignumPtr = std::unique_ptr<BIGNUM, Freer<BIGNUM, BN_clear_free>>;

// "type-specific" is OpenSSL's name for the key type's own structure, which for an RSA public key
// is the PKCS#1 form. Encoding and decoding both take the name from here, so a format means the
// same in each direction.
const char* StructureName(RsaKeyPair::PublicKeyFormat format) {
    return format == RsaKeyPair::PublicKeyFormat::SubjectPublicKeyInfo ? "SubjectPublicKeyInfo" : "type-specific";
}

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// T cannot be deduced from the argument, so callers name it. Call this right after the failing
// OpenSSL call, while the error queue still holds its reason.
template <class T>
CryptoResult<T> OpenSslFailure(const char* what) {
    return CryptoResult<T>::Failure(detail::TakeOpenSslError(what));
}

// `width` 0: as few bytes as the number needs.
bool ReadNumber(const EVP_PKEY* key, const char* name, std::size_t width, Bytes& out) {
    // A null pointer makes EVP_PKEY_get_bn_param allocate the number, which this function then
    // owns.
    BIGNUM* raw = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &raw) != 1) {
        return false;
    }
    BignumPtr number(raw);
    const std::size_t needed = static_cast<std::size_t>(BN_num_bytes(number.get()));
    // The width is a minimum: a number that needs more bytes gets them instead of failing.
    // BN_bn2binpad puts the missing zeros in front, so a 127-byte number read at width 128 starts
    // with one zero byte and keeps its value.
    out.assign(width == 0 ? needed : std::max(width, needed), 0);
    return BN_bn2binpad(number.get(), out.data(), static_cast<int>(out.size())) >= 0;
}

}  // namespace

void RsaKeyPair::KeyDeleter::operator()(evp_pkey_st* key) const { EVP_PKEY_free(key); }

// Takes ownership of the key. The flag is not derived from the key, so the caller must pass what
// it actually put in.
RsaKeyPair::RsaKeyPair(evp_pkey_st* key, bool hasPrivate) : key_(key), hasPrivate_(hasPrivate) {}
// A move leaves the source with a null key but its old hasPrivate_, so a moved-from pair is fit
// only for destruction or assignment.
RsaKeyPair::RsaKeyPair(RsaKeyPair&&) noexcept = default;
RsaKeyPair& RsaKeyPair::operator=(RsaKeyPair&&) noexcept = default;
RsaKeyPair::~RsaKeyPair() = default;

CryptoResult<RsaKeyPair> RsaKeyPair::Generate(int bits) {
    // Runs before the cast to size_t below, which would turn a negative size into a huge one.
    if (bits < 1024 || bits > 16384) {
        return CryptoResult<RsaKeyPair>::Failure("RSA key generation: size must be 1024 to 16384 bits");
    }
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    if (!ctx || EVP_PKEY_keygen_init(ctx.get()) != 1) {
        return OpenSslFailure<RsaKeyPair>("RSA key generation: set-up failed");
    }
    std::size_t size = static_cast<std::size_t>(bits);
    unsigned int exponent = 65537;
    // The entries hold pointers to `size` and `exponent`, not their values, so both variables must
    // live until the parameters are set. The end entry marks where OpenSSL stops reading.
    const OSSL_PARAM params[] = {
        OSSL_PARAM_construct_size_t(OSSL_PKEY_PARAM_RSA_BITS, &size),
        OSSL_PARAM_construct_uint(OSSL_PKEY_PARAM_RSA_E, &exponent),
        OSSL_PARAM_construct_end(),
    };
    if (EVP_PKEY_CTX_set_params(ctx.get(), params) != 1) {
        return OpenSslFailure<RsaKeyPair>("RSA key generation: parameters refused");
    }
    // Must start as null, which tells EVP_PKEY_generate to allocate a new key.
    EVP_PKEY* key = nullptr;
    if (EVP_PKEY_generate(ctx.get(), &key) != 1) {
        return OpenSslFailure<RsaKeyPair>("RSA key generation failed");
    }
    return CryptoResult<RsaKeyPair>::Success(RsaKeyPair(key, true));
}

CryptoResult<RsaKeyPair> RsaKeyPair::FromPublicKeyDer(std::span<const std::uint8_t> der, PublicKeyFormat format) {
    EVP_PKEY* key = nullptr;
    // The context keeps the address of `key` and stores the decoded key there when the data is
    // read. The structure name restricts it to the requested format.
    DecoderCtxPtr ctx(OSSL_DECODER_CTX_new_for_pkey(&key, "DER", StructureName(format), "RSA",
                                                    EVP_PKEY_PUBLIC_KEY, nullptr, nullptr));
    if (!ctx) {
        return OpenSslFailure<RsaKeyPair>("RSA public key: no decoder");
    }
    // The decoder advances `data` and lowers `remaining` by what it reads, which is how trailing
    // bytes are noticed below.
    const unsigned char* data = der.data();
    std::size_t remaining = der.size();
    if (der.empty() || OSSL_DECODER_from_data(ctx.get(), &data, &remaining) != 1 || key == nullptr) {
        // The key may still be null here, which EVP_PKEY_free accepts.
        EVP_PKEY_free(key);
        return OpenSslFailure<RsaKeyPair>("RSA public key: not a valid DER key");
    }
    // Takes ownership before the check for trailing bytes, so the key is freed on that path too.
    RsaKeyPair pair(key, false);
    if (remaining != 0) {
        return CryptoResult<RsaKeyPair>::Failure("RSA public key: trailing bytes after the DER key");
    }
    return CryptoResult<RsaKeyPair>::Success(std::move(pair));
}

CryptoResult<RsaKeyPair> RsaKeyPair::FromComponents(const RsaKeyComponents& c) {
    if (c.modulus.empty() || c.exponent.empty()) {
        return CryptoResult<RsaKeyPair>::Failure("RSA key: modulus and exponent are required");
    }
    // The private part is all or nothing. With only `d` filled in, anyPrivate is true and
    // allPrivate false, and the call fails instead of quietly making a public key.
    const bool anyPrivate = !c.d.empty() || !c.p.empty() || !c.q.empty() || !c.dp.empty() || !c.dq.empty() ||
                            !c.inverseQ.empty();
    const bool allPrivate = !c.d.empty() && !c.p.empty() && !c.q.empty() && !c.dp.empty() && !c.dq.empty() &&
                            !c.inverseQ.empty();
    if (anyPrivate && !allPrivate) {
        return CryptoResult<RsaKeyPair>::Failure("RSA key: private part incomplete");
    }

    ParamBldPtr builder(OSSL_PARAM_BLD_new());
    if (!builder) {
        return OpenSslFailure<RsaKeyPair>("RSA key: out of memory");
    }
    // The builder refers to the numbers until its parameters are made; keep them alive to the end.
    std::vector<BignumPtr> numbers;
    // Reads big-endian bytes, so leading zeros do not change the number. The number is stored in
    // `numbers` even when the builder refuses it; the && chains below then stop at the first
    // refusal.
    auto push = [&](const char* name, const Bytes& bytes) {
        BignumPtr number(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
        if (!number) {
            return false;
        }
        const bool ok = OSSL_PARAM_BLD_push_BN(builder.get(), name, number.get()) == 1;
        numbers.push_back(std::move(number));
        return ok;
    };
    bool ok = push(OSSL_PKEY_PARAM_RSA_N, c.modulus) && push(OSSL_PKEY_PARAM_RSA_E, c.exponent);
    if (ok && allPrivate) {
        ok = push(OSSL_PKEY_PARAM_RSA_D, c.d) && push(OSSL_PKEY_PARAM_RSA_FACTOR1, c.p) &&
             push(OSSL_PKEY_PARAM_RSA_FACTOR2, c.q) && push(OSSL_PKEY_PARAM_RSA_EXPONENT1, c.dp) &&
             push(OSSL_PKEY_PARAM_RSA_EXPONENT2, c.dq) && push(OSSL_PKEY_PARAM_RSA_COEFFICIENT1, c.inverseQ);
    }
    if (!ok) {
        return OpenSslFailure<RsaKeyPair>("RSA key: numbers refused");
    }
    ParamsPtr params(OSSL_PARAM_BLD_to_param(builder.get()));
    PkeyCtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    if (!params || !ctx || EVP_PKEY_fromdata_init(ctx.get()) != 1) {
        return OpenSslFailure<RsaKeyPair>("RSA key: set-up failed");
    }
    EVP_PKEY* key = nullptr;
    // The selection must match what was pushed: the same allPrivate decides the numbers, the
    // selection and the flag of the new pair.
    if (EVP_PKEY_fromdata(ctx.get(), &key, allPrivate ? EVP_PKEY_KEYPAIR : EVP_PKEY_PUBLIC_KEY, params.get()) !=
        1) {
        return OpenSslFailure<RsaKeyPair>("RSA key: not a valid key");
    }
    return CryptoResult<RsaKeyPair>::Success(RsaKeyPair(key, allPrivate));
}

int RsaKeyPair::Bits() const { return EVP_PKEY_get_bits(key_.get()); }

CryptoResult<Bytes> RsaKeyPair::PublicKeyDer(PublicKeyFormat format) const {
    EncoderCtxPtr ctx(OSSL_ENCODER_CTX_new_for_pkey(key_.get(), EVP_PKEY_PUBLIC_KEY, "DER", StructureName(format),
                                                    nullptr));
    // OpenSSL can return a context that has no encoder for the requested form, so a non-null
    // pointer alone is not enough.
    if (!ctx || OSSL_ENCODER_CTX_get_num_encoders(ctx.get()) == 0) {
        return OpenSslFailure<Bytes>("RSA public key: no DER encoder");
    }
    // With a null `data` the encoder allocates the buffer itself and sets `length` to its size.
    // The bytes are copied out, and the buffer goes back through OPENSSL_free.
    unsigned char* data = nullptr;
    std::size_t length = 0;
    if (OSSL_ENCODER_to_data(ctx.get(), &data, &length) != 1) {
        return OpenSslFailure<Bytes>("RSA public key: DER encoding failed");
    }
    Bytes out(data, data + length);
    OPENSSL_free(data);
    return CryptoResult<Bytes>::Success(std::move(out));
}

CryptoResult<std::string> RsaKeyPair::PublicKeyPem(PublicKeyFormat format) const {
    EncoderCtxPtr ctx(OSSL_ENCODER_CTX_new_for_pkey(key_.get(), EVP_PKEY_PUBLIC_KEY, "PEM", StructureName(format),
                                                    nullptr));
    if (!ctx || OSSL_ENCODER_CTX_get_num_encoders(ctx.get()) == 0) {
        return OpenSslFailure<std::string>("RSA public key: no PEM encoder");
    }
    unsigned char* data = nullptr;
    std::size_t length = 0;
    if (OSSL_ENCODER_to_data(ctx.get(), &data, &length) != 1) {
        return OpenSslFailure<std::string>("RSA public key: PEM encoding failed");
    }
    // Built from the pointer and the length, so the text does not depend on a terminating NUL.
    std::string out(reinterpret_cast<const char*>(data), length);
    OPENSSL_free(data);
    return CryptoResult<std::string>::Success(std::move(out));
}

// A 2048-bit key in SubjectPublicKeyInfo form has 294 DER bytes, which are 98 whole groups of
// three and so 392 characters without "=".
CryptoResult<std::string> RsaKeyPair::PublicKeyBase64(PublicKeyFormat format) const {
    auto der = PublicKeyDer(format);
    if (!der) {
        return CryptoResult<std::string>::Failure(der.Error());
    }
    return CryptoResult<std::string>::Success(Base64::Encode(der.Value()));
}

CryptoResult<RsaKeyComponents> RsaKeyPair::Components(bool includePrivate) const {
    if (includePrivate && !hasPrivate_) {
        return CryptoResult<RsaKeyComponents>::Failure("RSA key: no private part to export");
    }
    RsaKeyComponents c;
    if (!ReadNumber(key_.get(), OSSL_PKEY_PARAM_RSA_N, 0, c.modulus) ||
        !ReadNumber(key_.get(), OSSL_PKEY_PARAM_RSA_E, 0, c.exponent)) {
        return OpenSslFailure<RsaKeyComponents>("RSA key: public numbers unreadable");
    }
    if (includePrivate) {
        // The modulus was read at its minimal width, so its size sets the other widths: a 2048-bit
        // key gives 256 and 128 bytes. Odd sizes round up, so a 129-byte modulus gives halves of
        // 65.
        const std::size_t full = c.modulus.size();
        const std::size_t half = (full + 1) / 2;
        if (!ReadNumber(key_.get(), OSSL_PKEY_PARAM_RSA_D, full, c.d) ||
            !ReadNumber(key_.get(), OSSL_PKEY_PARAM_RSA_FACTOR1, half, c.p) ||
            !ReadNumber(key_.get(), OSSL_PKEY_PARAM_RSA_FACTOR2, half, c.q) ||
            !ReadNumber(key_.get(), OSSL_PKEY_PARAM_RSA_EXPONENT1, half, c.dp) ||
            !ReadNumber(key_.get(), OSSL_PKEY_PARAM_RSA_EXPONENT2, half, c.dq) ||
            !ReadNumber(key_.get(), OSSL_PKEY_PARAM_RSA_COEFFICIENT1, half, c.inverseQ)) {
            return OpenSslFailure<RsaKeyComponents>("RSA key: private numbers unreadable");
        }
    }
    return CryptoResult<RsaKeyComponents>::Success(std::move(c));
}

// Hashes the message with SHA-256 and signs the digest in one call, made twice: first without a
// buffer to learn the size, then to sign.
CryptoResult<Bytes> RsaKeyPair::Sign(std::span<const std::uint8_t> message) const {
    if (!hasPrivate_) {
        return CryptoResult<Bytes>::Failure("RSA signature: the key has no private part");
    }
    MdCtxPtr ctx(EVP_MD_CTX_new());
    EVP_PKEY_CTX* keyCtx = nullptr;  // owned by ctx
    // The order matters: the init call fills in keyCtx, which the padding call then uses.
    if (!ctx || EVP_DigestSignInit_ex(ctx.get(), &keyCtx, "SHA256", nullptr, nullptr, key_.get(), nullptr) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(keyCtx, RSA_PKCS1_PADDING) != 1) {
        return OpenSslFailure<Bytes>("RSA signature: set-up failed");
    }
    std::size_t length = 0;
    if (EVP_DigestSign(ctx.get(), nullptr, &length, message.data(), message.size()) != 1) {
        return OpenSslFailure<Bytes>("RSA signature failed");
    }
    Bytes signature(length);
    if (EVP_DigestSign(ctx.get(), signature.data(), &length, message.data(), message.size()) != 1) {
        return OpenSslFailure<Bytes>("RSA signature failed");
    }
    // The first call gives an upper bound; the second sets `length` to the bytes written.
    signature.resize(length);
    return CryptoResult<Bytes>::Success(std::move(signature));
}

CryptoResult<Bytes> RsaKeyPair::Sign(std::string_view message) const { return Sign(AsBytes(message)); }

// Needs only the public numbers, so there is no check of hasPrivate_. Digest and padding must stay
// the same as in Sign, or its signatures would no longer match.
CryptoResult<bool> RsaKeyPair::Verify(std::span<const std::uint8_t> message,
                                      std::span<const std::uint8_t> signature) const {
    MdCtxPtr ctx(EVP_MD_CTX_new());
    EVP_PKEY_CTX* keyCtx = nullptr;  // owned by ctx
    if (!ctx ||
        EVP_DigestVerifyInit_ex(ctx.get(), &keyCtx, "SHA256", nullptr, nullptr, key_.get(), nullptr) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(keyCtx, RSA_PKCS1_PADDING) != 1) {
        return OpenSslFailure<bool>("RSA verification: set-up failed");
    }
    // 1 means a match and 0 a mismatch; a negative value means the check could not be carried out.
    // Only the last becomes a failure, so callers must test both the result and the bool inside
    // it.
    const int rc = EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), message.data(), message.size());
    if (rc < 0) {
        return OpenSslFailure<bool>("RSA verification failed to run");
    }
    // A mismatch leaves its reason in the error queue; it is an answer, not an error.
    detail::ClearOpenSslErrors();
    return CryptoResult<bool>::Success(rc == 1);
}

CryptoResult<bool> RsaKeyPair::Verify(std::string_view message, std::span<const std::uint8_t> signature) const {
    return Verify(AsBytes(message), signature);
}

}  // namespace Engine
