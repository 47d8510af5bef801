#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "tools/platform_server/ServerRequest.h"

namespace Tools {

// The platform's side of the signed score reports. A key hand-over (post/game-key) registers its
// public key for the player: the pair of applicationId and userId (the user id may be empty); a
// later hand-over for the same pair replaces it. A score report (webhooks/game-score) verifies
// when its last query pair is "signature", the pair's value is the standard Base64 of an
// RSASSA-PKCS1-v1_5 SHA-256 signature, and the signature holds, with the key registered for its
// game_id and user_id, over the exact bytes of the query as sent before "&signature=".
//
// The hand-over's publicKey is the standard Base64 of a DER SubjectPublicKeyInfo with "+" and "/"
// written as "%2B" and "%2F", then percent-encoded once more by the query (so "%252B" on the wire).
// Safe to use from the server's threads.
class ScoreSignatureCheck {
public:
    // Nothing when the key was registered; else why it was not.
    std::optional<std::string> Register(const ServerRequest& handOver);
    // Nothing when the report verifies; else why it does not.
    std::optional<std::string> Verify(const ServerRequest& report);

    std::size_t RegisteredCount() const;
    std::size_t VerifiedCount() const;
    std::size_t RefusedCount() const;
    // Standard Base64 of the DER key registered for the player; "" when none.
    std::string RegisteredKey(const std::string& applicationId, const std::string& userId) const;

    // The signed bytes of a report's raw query: everything before the last pair, which must be
    // "signature"; nothing when it is not.
    static std::optional<std::string> SignedText(const std::string& rawQuery);

private:
    mutable std::mutex mutex_;
    // Standard Base64 of the DER key, by (application id, user id).
    std::map<std::pair<std::string, std::string>, std::string> keys_;
    std::size_t verified_ = 0;
    std::size_t refused_ = 0;
};

}  // namespace Tools
