#include "engine/crypto/Digest.h"

#include <string>

#include <gtest/gtest.h>

#include "TestBytes.h"

namespace {

struct DigestVector {
    std::string input;
    std::string sha256;
    std::string md5;
};

// FIPS 180-2 appendix B and RFC 1321 appendix A.5.
const DigestVector kVectors[] = {
    {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855", "d41d8cd98f00b204e9800998ecf8427e"},
    {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad", "900150983cd24fb0d6963f7d28e17f72"},
    {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
     "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1", "8215ef0796a20bcaaae116d3876c664a"},
    {"message digest", "f7846f55cf23e14eebeab5b4e1550cad5b509e3348fbc4efa3a1413d393cb650",
     "f96b697d7cb7938d525a2f31aaf161d0"},
};

TEST(Digest, MatchesPublishedVectors) {
    for (const auto& v : kVectors) {
        SCOPED_TRACE(v.input);
        auto sha = Engine::Digest::Sha256Hex(v.input);
        ASSERT_TRUE(sha) << sha.Error();
        EXPECT_EQ(sha.Value(), v.sha256);
        auto md5 = Engine::Digest::Md5Hex(v.input);
        ASSERT_TRUE(md5) << md5.Error();
        EXPECT_EQ(md5.Value(), v.md5);
    }
}

TEST(Digest, BytesAndTextGiveTheSameDigest) {
    const Engine::Bytes bytes = {'a', 'b', 'c'};
    EXPECT_EQ(Engine::Digest::Sha256(bytes).Value(), Testing::FromHex(kVectors[1].sha256));
    EXPECT_EQ(Engine::Digest::Md5(bytes).Value(), Testing::FromHex(kVectors[1].md5));
    EXPECT_EQ(Engine::Digest::Sha256(std::string_view("abc")).Value().size(), 32u);
    EXPECT_EQ(Engine::Digest::Md5(std::string_view("abc")).Value().size(), 16u);
}

TEST(Digest, HexWritesTwoDigitsPerByteInEitherCase) {
    const Engine::Bytes bytes = {0x00, 0x0f, 0xa0, 0xff};
    EXPECT_EQ(Engine::Digest::ToHex(bytes), "000fa0ff");
    EXPECT_EQ(Engine::Digest::ToHex(bytes, true), "000FA0FF");
    EXPECT_EQ(Engine::Digest::ToHex({}), "");
}

}  // namespace
