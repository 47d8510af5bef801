#include "engine/crypto/RsaKeyPair.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"

namespace {

using Engine::Bytes;
using KeyPair = Engine::RsaKeyPair;
using Format = KeyPair::PublicKeyFormat;

// Every test runs in its own process, so each gets a fresh key.
class RsaKeyPair : public ::testing::Test {
protected:
    void SetUp() override {
        auto generated = KeyPair::Generate();
        ASSERT_TRUE(generated) << generated.Error();
        key_.emplace(std::move(generated).Value());
    }

    const KeyPair& Key() const { return *key_; }

    std::optional<KeyPair> key_;
};

TEST_F(RsaKeyPair, GeneratesA2048BitPairWithExponent65537) {
    EXPECT_EQ(Key().Bits(), 2048);
    EXPECT_TRUE(Key().HasPrivateKey());
    auto parts = Key().Components(false);
    ASSERT_TRUE(parts) << parts.Error();
    EXPECT_EQ(parts.Value().modulus.size(), 256u);
    EXPECT_EQ(parts.Value().exponent, (Bytes{0x01, 0x00, 0x01}));
    EXPECT_FALSE(parts.Value().HasPrivatePart());
}

// The key text the score platform receives: a fixed DER head, the modulus, then the exponent.
TEST_F(RsaKeyPair, SubjectPublicKeyInfoBase64EqualsTheTextComposedFromModulusAndExponent) {
    auto encoded = Key().PublicKeyBase64(Format::SubjectPublicKeyInfo);
    ASSERT_TRUE(encoded) << encoded.Error();
    const auto parts = Key().Components(false).Value();
    std::string modulus = Engine::Base64::Encode(parts.modulus);
    modulus.erase(modulus.find_last_not_of('=') + 1);
    const std::string composed = "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEA" + modulus + "ID" +
                                 Engine::Base64::Encode(parts.exponent);
    EXPECT_EQ(encoded.Value(), composed);
    EXPECT_EQ(encoded.Value().size(), 392u);
    EXPECT_EQ(Key().PublicKeyDer(Format::SubjectPublicKeyInfo).Value().size(), 294u);
}

TEST_F(RsaKeyPair, Pkcs1FormIsTheKeyInsideTheSubjectPublicKeyInfo) {
    const Bytes spki = Key().PublicKeyDer(Format::SubjectPublicKeyInfo).Value();
    auto pkcs1 = Key().PublicKeyDer(Format::Pkcs1);
    ASSERT_TRUE(pkcs1) << pkcs1.Error();
    ASSERT_EQ(pkcs1.Value().size(), 270u);
    EXPECT_TRUE(std::equal(pkcs1.Value().begin(), pkcs1.Value().end(), spki.end() - 270));
    EXPECT_EQ(Key().PublicKeyBase64(Format::Pkcs1).Value(), Engine::Base64::Encode(pkcs1.Value()));
}

TEST_F(RsaKeyPair, PemUsesTheHeaderOfEachFormat) {
    auto spki = Key().PublicKeyPem(Format::SubjectPublicKeyInfo);
    auto pkcs1 = Key().PublicKeyPem(Format::Pkcs1);
    ASSERT_TRUE(spki) << spki.Error();
    ASSERT_TRUE(pkcs1) << pkcs1.Error();
    EXPECT_EQ(spki.Value().rfind("-----BEGIN PUBLIC KEY-----\n", 0), 0u);
    EXPECT_NE(spki.Value().find("-----END PUBLIC KEY-----"), std::string::npos);
    EXPECT_EQ(pkcs1.Value().rfind("-----BEGIN RSA PUBLIC KEY-----\n", 0), 0u);
    EXPECT_EQ(spki.Value().find("PRIVATE"), std::string::npos);
}

TEST_F(RsaKeyPair, SignatureIsDeterministicAndVerifiesWithThePublishedKey) {
    const std::string report = "game_id=1&user_id=u%2B1&score=42";
    auto signature = Key().Sign(report);
    ASSERT_TRUE(signature) << signature.Error();
    EXPECT_EQ(signature.Value().size(), 256u);
    EXPECT_EQ(Engine::Base64::Encode(signature.Value()).size(), 344u);
    EXPECT_EQ(Key().Sign(report).Value(), signature.Value());

    for (Format format : {Format::SubjectPublicKeyInfo, Format::Pkcs1}) {
        auto published = KeyPair::FromPublicKeyDer(Key().PublicKeyDer(format).Value(), format);
        ASSERT_TRUE(published) << published.Error();
        EXPECT_FALSE(published.Value().HasPrivateKey());
        auto verified = published.Value().Verify(report, signature.Value());
        ASSERT_TRUE(verified) << verified.Error();
        EXPECT_TRUE(verified.Value());
    }
}

TEST_F(RsaKeyPair, TamperedMessageOrSignatureDoesNotVerify) {
    const std::string report = "score=42";
    const Bytes signature = Key().Sign(report).Value();
    Bytes flipped = signature;
    flipped[100] ^= 0x01;
    const Bytes truncated(signature.begin(), signature.end() - 1);
    auto other = KeyPair::Generate().Value();

    EXPECT_FALSE(Key().Verify("score=43", signature).Value());
    EXPECT_FALSE(Key().Verify(report, flipped).Value());
    EXPECT_FALSE(Key().Verify(report, truncated).Value());
    EXPECT_FALSE(Key().Verify(report, Bytes{}).Value());
    EXPECT_FALSE(other.Verify(report, signature).Value());
    EXPECT_TRUE(Key().Verify(report, signature).Value());
}

TEST_F(RsaKeyPair, ComponentsRebuildAKeyThatSignsTheSame) {
    auto parts = Key().Components(true);
    ASSERT_TRUE(parts) << parts.Error();
    const auto& c = parts.Value();
    EXPECT_EQ(c.d.size(), 256u);
    for (const Bytes* half : {&c.p, &c.q, &c.dp, &c.dq, &c.inverseQ}) {
        EXPECT_EQ(half->size(), 128u);
    }
    auto rebuilt = KeyPair::FromComponents(c);
    ASSERT_TRUE(rebuilt) << rebuilt.Error();
    EXPECT_TRUE(rebuilt.Value().HasPrivateKey());
    EXPECT_EQ(rebuilt.Value().Sign("text").Value(), Key().Sign("text").Value());

    Engine::RsaKeyComponents publicOnly{c.modulus, c.exponent};
    auto verifier = KeyPair::FromComponents(publicOnly);
    ASSERT_TRUE(verifier) << verifier.Error();
    EXPECT_TRUE(verifier.Value().Verify("text", Key().Sign("text").Value()).Value());
}

TEST_F(RsaKeyPair, APublicKeyNeitherSignsNorExportsPrivateParts) {
    auto published = KeyPair::FromPublicKeyDer(Key().PublicKeyDer(Format::SubjectPublicKeyInfo).Value(),
                                                  Format::SubjectPublicKeyInfo)
                         .Value();
    auto signature = published.Sign("text");
    EXPECT_FALSE(signature);
    EXPECT_FALSE(signature.Error().empty());
    EXPECT_FALSE(published.Components(true));
}

TEST_F(RsaKeyPair, RejectsBadInputWithAReason) {
    const Bytes garbage = {0x30, 0x03, 0x02, 0x01, 0x05};
    Engine::RsaKeyComponents incomplete{Bytes(256, 0xC5), Bytes{1, 0, 1}, Bytes(256, 0x11)};

    const std::pair<const char*, Engine::CryptoResult<KeyPair>> cases[] = {
        {"too small", KeyPair::Generate(512)},
        {"empty DER", KeyPair::FromPublicKeyDer({}, Format::SubjectPublicKeyInfo)},
        {"garbage DER", KeyPair::FromPublicKeyDer(garbage, Format::SubjectPublicKeyInfo)},
        {"garbage PKCS#1", KeyPair::FromPublicKeyDer(garbage, Format::Pkcs1)},
        {"no modulus", KeyPair::FromComponents({})},
        {"private part incomplete", KeyPair::FromComponents(incomplete)},
    };
    for (const auto& [name, result] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.Error().empty());
    }
}

TEST_F(RsaKeyPair, RejectsTrailingBytesAfterAPublicKey) {
    Bytes der = Key().PublicKeyDer(Format::SubjectPublicKeyInfo).Value();
    der.push_back(0x00);
    EXPECT_FALSE(KeyPair::FromPublicKeyDer(der, Format::SubjectPublicKeyInfo));
}

}  // namespace
