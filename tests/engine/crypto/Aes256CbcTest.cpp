#include "engine/crypto/Aes256Cbc.h"

#include <gtest/gtest.h>

#include "TestBytes.h"

namespace {

using Engine::Aes256Cbc;
using Engine::Bytes;
using Testing::FromHex;

// NIST SP 800-38A, F.2.5 (CBC-AES256.Encrypt).
const Bytes kKey = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kIv = FromHex("000102030405060708090a0b0c0d0e0f");
const Bytes kPlain = FromHex(
    "6bc1bee22e409f96e93d7e117393172a"
    "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef"
    "f69f2445df4f9b17ad2b417be66c3710");
const Bytes kCipher = FromHex(
    "f58c4c04d6e5f1ba779eabfb5f7bfbd6"
    "9cfc4e967edb808d679f777bc6702c7d"
    "39f23369a9d9bacfa530e26304231461"
    "b2eb05e2c39be9fcda6c19078c6a9d1b");
// The PKCS#7 block (sixteen 0x10 bytes) chained after the last NIST block.
const Bytes kPaddingBlock = FromHex("3f461796d6b0d6b2e0c2a72b4d80e644");

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Aes256Cbc, EncryptsTheNistVectorFollowedByAPaddingBlock) {
    auto cipher = Aes256Cbc::Encrypt(kPlain, kKey, kIv);
    ASSERT_TRUE(cipher) << cipher.Error();
    EXPECT_EQ(cipher.Value(), Concat(kCipher, kPaddingBlock));
}

TEST(Aes256Cbc, DecryptsTheNistVector) {
    auto plain = Aes256Cbc::Decrypt(Concat(kCipher, kPaddingBlock), kKey, kIv);
    ASSERT_TRUE(plain) << plain.Error();
    EXPECT_EQ(plain.Value(), kPlain);
}

TEST(Aes256Cbc, PadsEveryLengthToTheNextWholeBlockAndRoundTrips) {
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 100u}) {
        SCOPED_TRACE(length);
        Bytes plain(length);
        for (std::size_t i = 0; i < length; ++i) {
            plain[i] = static_cast<std::uint8_t>(i * 13 + 1);
        }
        auto cipher = Aes256Cbc::Encrypt(plain, kKey, kIv);
        ASSERT_TRUE(cipher) << cipher.Error();
        EXPECT_EQ(cipher.Value().size(), (length / 16 + 1) * 16);
        auto back = Aes256Cbc::Decrypt(cipher.Value(), kKey, kIv);
        ASSERT_TRUE(back) << back.Error();
        EXPECT_EQ(back.Value(), plain);
    }
}

TEST(Aes256Cbc, FailsCleanlyOnAWrongKeyOrDamagedInput) {
    const Bytes good = Concat(kCipher, kPaddingBlock);
    Bytes wrongKey = kKey;
    wrongKey[0] ^= 0x01;
    Bytes lastByteFlipped = good;
    lastByteFlipped.back() ^= 0x01;
    Bytes truncated(good.begin(), good.end() - 1);

    const std::pair<const char*, Engine::CryptoResult<Bytes>> cases[] = {
        {"wrong key", Aes256Cbc::Decrypt(good, wrongKey, kIv)},
        {"damaged last block", Aes256Cbc::Decrypt(lastByteFlipped, kKey, kIv)},
        {"not whole blocks", Aes256Cbc::Decrypt(truncated, kKey, kIv)},
        {"empty", Aes256Cbc::Decrypt(Bytes{}, kKey, kIv)},
        {"unpadded NIST text", Aes256Cbc::Decrypt(kCipher, kKey, kIv)},
    };
    for (const auto& [name, result] : cases) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(result);
        EXPECT_FALSE(result.Error().empty());
    }
}

TEST(Aes256Cbc, RefusesKeysAndIvsOfTheWrongSize) {
    const Bytes shortKey(16, 0);
    const Bytes longIv(32, 0);
    auto badKey = Aes256Cbc::Encrypt(kPlain, shortKey, kIv);
    ASSERT_FALSE(badKey);
    EXPECT_NE(badKey.Error().find("key"), std::string::npos);
    auto badIv = Aes256Cbc::Decrypt(kCipher, kKey, longIv);
    ASSERT_FALSE(badIv);
    EXPECT_NE(badIv.Error().find("IV"), std::string::npos);
}

}  // namespace
