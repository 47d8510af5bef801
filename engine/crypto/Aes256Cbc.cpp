/*
 * Encrypts and decrypts whole buffers with AES-256 in CBC mode through OpenSSL's EVP interface.
 * Both directions share Run, which checks the sizes, sets up a context, feeds the input in one go
 * and finishes the last block. Errors come back as a failed CryptoResult; those after the size
 * checks pass through Fail, which wipes the output first.
 */
#include "engine/crypto/Aes256Cbc.h"

#include <climits>
#include <memory>
#include <string>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "engine/crypto/OpenSslError.h"

namespace Engine {
namespace {

// Frees the context on every way out of Run.
struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

CryptoResult<Bytes> Fail(Bytes& partial, const char* what) {
    // A failed decryption may have produced some plain text already; do not leave it behind.
    if (!partial.empty()) {
        OPENSSL_cleanse(partial.data(), partial.size());
    }
    return CryptoResult<Bytes>::Failure(detail::TakeOpenSslError(what));
}

CryptoResult<Bytes> Run(bool encrypt, std::span<const std::uint8_t> input, std::span<const std::uint8_t> key,
                        std::span<const std::uint8_t> iv) {
    // OpenSSL gets the key and IV as bare pointers and reads the full length the cipher needs, so
    // short ones must be stopped here.
    if (key.size() != Aes256Cbc::KeySize) {
        return CryptoResult<Bytes>::Failure(
            fmt::format("AES-256-CBC: key must be {} bytes, got {}", Aes256Cbc::KeySize, key.size()));
    }
    if (iv.size() != Aes256Cbc::IvSize) {
        return CryptoResult<Bytes>::Failure(
            fmt::format("AES-256-CBC: IV must be {} bytes, got {}", Aes256Cbc::IvSize, iv.size()));
    }
    // EVP takes and returns lengths as int; leaving room for one block keeps the padded output
    // length within it too.
    if (input.size() > static_cast<std::size_t>(INT_MAX) - Aes256Cbc::BlockSize) {
        return CryptoResult<Bytes>::Failure("AES-256-CBC: input too large");
    }
    // Empty cipher text passes this test but fails in the final step, which expects a padded
    // block.
    if (!encrypt && input.size() % Aes256Cbc::BlockSize != 0) {
        return CryptoResult<Bytes>::Failure("AES-256-CBC: cipher text is not a whole number of blocks");
    }

    std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> ctx(EVP_CIPHER_CTX_new());
    Bytes out;
    if (!ctx) {
        return Fail(out, "AES-256-CBC: no cipher context");
    }
    if (EVP_CipherInit_ex2(ctx.get(), EVP_aes_256_cbc(), key.data(), iv.data(), encrypt ? 1 : 0, nullptr) != 1) {
        return Fail(out, "AES-256-CBC: set-up failed");
    }
    // Padding, on by default, adds 1 to 16 bytes, so one extra block is enough: 20 bytes of plain
    // text get a buffer of 36 and become 32.
    out.resize(input.size() + Aes256Cbc::BlockSize);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) != 1) {
        return Fail(out, encrypt ? "AES-256-CBC: encryption failed" : "AES-256-CBC: decryption failed");
    }
    int last = 0;
    // Writes the padded last block when encrypting; when decrypting, checks the padding and
    // releases the block held back until now.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1) {
        return Fail(out, encrypt ? "AES-256-CBC: encryption failed" : "AES-256-CBC: decryption failed");
    }
    // Cuts the buffer to what was written: for those 20 bytes, 16 from the update and 16 from
    // here.
    out.resize(static_cast<std::size_t>(written + last));
    return CryptoResult<Bytes>::Success(std::move(out));
}

}  // namespace

// The IV is not part of the output; the caller has to keep it for Decrypt.
CryptoResult<Bytes> Aes256Cbc::Encrypt(std::span<const std::uint8_t> plain, std::span<const std::uint8_t> key,
                                       std::span<const std::uint8_t> iv) {
    return Run(true, plain, key, iv);
}

CryptoResult<Bytes> Aes256Cbc::Decrypt(std::span<const std::uint8_t> cipher, std::span<const std::uint8_t> key,
                                       std::span<const std::uint8_t> iv) {
    return Run(false, cipher, key, iv);
}

}  // namespace Engine
