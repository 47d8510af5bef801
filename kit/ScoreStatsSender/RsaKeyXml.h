#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/CryptoResult.h"
#include "engine/crypto/RsaKeyPair.h"

namespace OvKit::ScoreSender {

// The RSA key-value XML text of a key: <RSAKeyValue> holding <Modulus> and <Exponent>, and for a
// private key <P>, <Q>, <DP>, <DQ>, <InverseQ> and <D>, each the standard Base64 of the number's
// unsigned big-endian bytes. Key material: never log it.
class RsaKeyXml {
public:
    // The public numbers only when the key has no private part.
    static std::string ToXml(const Engine::RsaKeyComponents& key);
    // Fails on text that is not such a document: a missing or doubled element, a number that is
    // not Base64, an incomplete private part.
    static Engine::CryptoResult<Engine::RsaKeyComponents> FromXml(std::string_view xml);
};

}  // namespace OvKit::ScoreSender
