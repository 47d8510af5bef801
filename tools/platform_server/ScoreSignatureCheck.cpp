/*
 * Keeps the public keys that players hand over and checks score reports against them with OpenSSL.
 * Register undoes the extra encoding, proves that the key parses and stores its Base64 text;
 * Verify cuts the signed bytes out of the raw query, looks up that text and parses it again for
 * each report. One mutex guards the keys and both counters and is held only for the map and
 * counter accesses, not during decoding or cryptography. A report counts as verified or refused,
 * never both.
 */
#include "tools/platform_server/ScoreSignatureCheck.h"

#include <memory>

#include <openssl/evp.h>
#include <openssl/x509.h>

#include "tools/platform_server/Base64Text.h"

namespace Tools {
namespace {

struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct MdCtxFree {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;

constexpr int MinimumKeyBits = 2048;

// Gives an owned key, or null when the bytes are not exactly one RSA key of sufficient size.
PkeyPtr ParsePublicKey(const std::string& der) {
    const auto* data = reinterpret_cast<const unsigned char*>(der.data());
    const unsigned char* cursor = data;
    PkeyPtr key(d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der.size())));
    // d2i_PUBKEY moves cursor past what it consumed, so a cursor short of the end means extra
    // bytes after the key, which are refused.
    if (!key || cursor != data + der.size()) return nullptr;
    if (!EVP_PKEY_is_a(key.get(), "RSA") || EVP_PKEY_get_bits(key.get()) < MinimumKeyBits) return nullptr;
    return key;
}

// "%2B" and "%2F" back to "+" and "/"; nothing when any other "%" or a raw "+" or "/" is left.
std::optional<std::string> FromUrlFriendly(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // The query decoder has already removed one layer: "%252B" arrives as "%2B" and passes,
        // while a key encoded only once arrives with a raw "+" and is refused.
        if (c == '+' || c == '/') return std::nullopt;
        if (c != '%') {
            out += c;
            continue;
        }
        // Near the end of the text substr gives fewer than two characters, which match neither
        // code, so a cut-off "%2" is refused. The codes are case-sensitive: "%2b" is refused too.
        const std::string code = text.substr(i + 1, 2);
        if (code == "2B")
            out += '+';
        else if (code == "2F")
            out += '/';
        else
            return std::nullopt;
        i += 2;
    }
    return out;
}

bool SignatureHolds(const std::string& derKey, const std::string& message, const std::string& signature) {
    PkeyPtr key = ParsePublicKey(derKey);
    std::unique_ptr<EVP_MD_CTX, MdCtxFree> ctx(EVP_MD_CTX_new());
    // No padding is set on the context, so an RSA key uses OpenSSL's default, PKCS #1 v1.5.
    if (!key || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, key.get()) != 1) return false;
    const int rc = EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(signature.data()), signature.size(),
                                    reinterpret_cast<const unsigned char*>(message.data()), message.size());
    // Besides 1 for a match, the call can return 0 or a negative error value; a plain truth test
    // would accept the negative ones.
    return rc == 1;
}

}  // namespace

std::optional<std::string> ScoreSignatureCheck::SignedText(const std::string& rawQuery) {
    constexpr std::string_view pair = "signature=";
    std::size_t at;
    if (rawQuery.compare(0, pair.size(), pair) == 0) {
        at = 0;
    } else {
        // The leading "&" keeps a key that merely ends in "signature" from matching.
        const std::size_t found = rawQuery.rfind("&signature=");
        if (found == std::string::npos) return std::nullopt;
        at = found + 1;
    }
    // Any "&" after the signature means that it is not the last pair.
    if (rawQuery.find('&', at) != std::string::npos) return std::nullopt;
    // Drops the "&" as well: "a=1&signature=xy" has at = 4 and gives "a=1". A query holding only
    // the signature gives an empty text, which is different from nothing.
    return rawQuery.substr(0, at == 0 ? 0 : at - 1);
}

std::optional<std::string> ScoreSignatureCheck::Register(const ServerRequest& handOver) {
    if (!handOver.HasParam("publicKey")) return "the hand-over carries no publicKey";
    const std::optional<std::string> base64 = FromUrlFriendly(handOver.Param("publicKey"));
    if (!base64) return "publicKey must be Base64 with \"+\" and \"/\" written as %2B and %2F, percent-encoded again";
    const std::optional<std::string> der = Base64Decode(*base64);
    if (!der || !ParsePublicKey(*der)) return "publicKey is not an RSA public key of at least 2048 bits";
    // Reached only with a key that parsed, so a failed hand-over leaves an earlier key in place.
    std::lock_guard lock(mutex_);
    keys_[{handOver.Param("applicationId"), handOver.Param("userId")}] = *base64;
    return std::nullopt;
}

std::optional<std::string> ScoreSignatureCheck::Verify(const ServerRequest& report) {
    // Takes the mutex itself, and std::mutex is not recursive, so it must not be called while the
    // lock is held. For the same reason the success path locks only after the last refusal.
    auto refuse = [this](std::string why) -> std::optional<std::string> {
        std::lock_guard lock(mutex_);
        ++refused_;
        return why;
    };
    const std::optional<std::string> signedText = SignedText(report.rawQuery);
    if (!signedText) return refuse("the report's last query pair must be its signature");
    const std::optional<std::string> signature = Base64Decode(report.Param("signature"));
    if (!signature) return refuse("the signature is not Base64");
    // The report's game_id and user_id must equal the applicationId and userId of the hand-over,
    // although the query names differ.
    const std::string key = RegisteredKey(report.Param("game_id"), report.Param("user_id"));
    if (key.empty()) return refuse("no key was handed over for this game and user");
    const std::optional<std::string> der = Base64Decode(key);
    if (!der || !SignatureHolds(*der, *signedText, *signature)) return refuse("the signature does not verify");
    std::lock_guard lock(mutex_);
    ++verified_;
    return std::nullopt;
}

std::size_t ScoreSignatureCheck::RegisteredCount() const {
    std::lock_guard lock(mutex_);
    // Counts players, not hand-overs, since a repeated pair overwrites its entry.
    return keys_.size();
}

std::size_t ScoreSignatureCheck::VerifiedCount() const {
    std::lock_guard lock(mutex_);
    return verified_;
}

std::size_t ScoreSignatureCheck::RefusedCount() const {
    std::lock_guard lock(mutex_);
    return refused_;
}

std::string ScoreSignatureCheck::RegisteredKey(const std::string& applicationId, const std::string& userId) const {
    std::lock_guard lock(mutex_);
    const auto it = keys_.find({applicationId, userId});
    // Returns a copy, so the caller can use it after the lock is released.
    return it == keys_.end() ? std::string() : it->second;
}

}  // namespace Tools
