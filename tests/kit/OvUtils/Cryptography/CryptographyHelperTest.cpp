/*
 * Pins the text formats of the cryptography helper: password encryption, path-safe Base64, the MD5
 * of the ASCII form, and the scrambler that stacks several of these. Fixed vectors guard against a
 * change that still round-trips but can no longer read existing text. Failure is reported through
 * a result that tests false, so the tests check it before taking Value where failure is in
 * question. The default password and the scrambler key live in shared settings, which tests set
 * before calling the helper.
 */
#include "kit/OvUtils/Cryptography/CryptographyHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/OvUtils/Cryptography/CryptographyHelperSettings.h"

namespace {

using OvKit::CryptographyHelper;

// Vectors made with the openssl command line: AES-256-CBC, key = SHA-256 of the password, zero IV.
struct CipherVector {
    const char* plain;
    const char* password;
    const char* cipher;
};
// Padding fills the last 16-byte block, and a text that already ends on a block boundary gains a
// whole extra one: 13 bytes become 16, or 24 Base64 characters, while 32 bytes become 48, or 64
// characters.
const CipherVector kVectors[] = {
    {"", "password", "e9b/RYZalRlH6WjHG1GvVt=="},
    {"Hello, world!", "password", "eD9cQ1gGvOURcewZjVJQ8S=="},
    {"Grüße 😀", "sécret", "8A5rcAO3uogGrWCs8WNaxg=="},
    {"0123456789abcdef0123456789abcdef", "k",
     "yGZHjQJoC5f4OwpLXh0QTiDN3qodHC6bkQyn33zDqZFPnlfWyG2KgeOT2/KF/osr"},
};

TEST(CryptographyHelper, EncryptsAndDecryptsTheFixedVectors) {
    for (const auto& v : kVectors) {
        SCOPED_TRACE(v.plain);
        auto encrypted = CryptographyHelper::EncryptString(v.plain, v.password);
        ASSERT_TRUE(encrypted);
        EXPECT_EQ(encrypted.Value(), v.cipher);
        auto decrypted = CryptographyHelper::DecryptString(v.cipher, v.password);
        ASSERT_TRUE(decrypted);
        EXPECT_EQ(decrypted.Value(), v.plain);
    }
    // The empty text is one padded block.
    EXPECT_EQ(CryptographyHelper::EncryptString("", "any").Value().size(), 24u);
}

TEST(CryptographyHelper, DecryptFailsOnAnotherPasswordAndOnBrokenText) {
    // Differs from the right password only in the capital P.
    EXPECT_FALSE(CryptographyHelper::DecryptString("eD9cQ1gGvOURcewZjVJQ8S==", "Password"));
    EXPECT_FALSE(CryptographyHelper::DecryptString("not base64!", "password"));
    EXPECT_FALSE(CryptographyHelper::DecryptString("", "password"));
    // Valid Base64, but it decodes to 3 bytes, which is not a whole 16-byte cipher block.
    EXPECT_FALSE(CryptographyHelper::DecryptString("AAAA", "password"));
}

TEST(CryptographyHelper, OneArgumentFormsUseTheDefaultPassword) {
    OvKit::CryptographyHelperSettings::i().PASS_DEFAULT = "password";
    EXPECT_EQ(CryptographyHelper::EncryptString("Hello, world!").Value(), "eD9cQ1gGvOURcewZjVJQ8S==");
    EXPECT_EQ(CryptographyHelper::Decrypt("eD9cQ1gGvOURcewZjVJQ8S==").Value(), "Hello, world!");
}

TEST(CryptographyHelper, PathSafeBase64SwapsSlashForDash) {
    // "?" "?" ">" is "Pz8+" and "ÿÿ" is "w7/Dvw==" in standard Base64.
    EXPECT_EQ(CryptographyHelper::ToBase64("?\x3f>"), "Pz8+");
    // The slash would split a file path, so a dash takes its place; FromBase64 has to swap it back
    // before decoding.
    EXPECT_EQ(CryptographyHelper::ToBase64("ÿÿ"), "w7-Dvw==");
    EXPECT_EQ(CryptographyHelper::FromBase64("w7-Dvw==").Value(), "ÿÿ");
    // One padding sign short leaves 7 characters, not a multiple of four, and the text is refused
    // rather than repaired.
    EXPECT_FALSE(CryptographyHelper::FromBase64("w7-Dvw="));
}

TEST(CryptographyHelper, Md5IsUpperCaseHexOfTheAsciiForm) {
    struct Case {
        const char* input;
        const char* md5;
    };
    const Case cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"The quick brown fox jumps over the lazy dog", "9E107D9D372BB6826BD81D3542A419D6"},
        {"caf?", "333027B148FC48B3494F9B895F9C857A"},
        // A character above 127 counts as "?".
        {"café", "333027B148FC48B3494F9B895F9C857A"},
    };
    for (const auto& c : cases) EXPECT_EQ(CryptographyHelper::CalculateMD5Hash(c.input), c.md5) << c.input;
    const std::uint8_t bytes[] = {0x00, 0x0f, 0xa0, 0xff};
    // Each byte gives two digits, so 0x00 and 0x0f keep their leading zeros.
    EXPECT_EQ(CryptographyHelper::StringComposer(bytes), "000FA0FF");
}

TEST(CryptographyHelper, AsciiFormGivesOneQuestionMarkPerCharacter) {
    // The count follows characters, not UTF-8 bytes: é has two bytes and € three, yet each gives
    // one "?".
    EXPECT_EQ(CryptographyHelper::AsciiBytes("aé€b"), "a??b");
    EXPECT_EQ(CryptographyHelper::AsciiBytes("😀"), "??");  // beyond 16 bits: two, as in UTF-16
    // The byte 0xff never occurs in valid UTF-8; it counts as one "?" and the text after it is
    // kept.
    EXPECT_EQ(CryptographyHelper::AsciiBytes(std::string("x\xff" "y")), "x?y");
}

class Scrambler : public ::testing::Test {
protected:
    // Runs before each test of the fixture, so the key changed by the last test does not carry
    // over.
    void SetUp() override { OvKit::CryptographyHelperSettings::i().KEY = "TestKey12345"; }
};

TEST_F(Scrambler, DecodesAFixedVector) {
    // "é€😀" scrambled with the key TestKey12345 by an independent implementation.
    auto decoded = CryptographyHelper::UselessDecode(
        "Q2GuKdENlIV851iM38kOc/m5trF8nlSXwmHV91tz5tXSmUBGC0H9VmgaoNsP72EtLDudzwPIIGvRd/iFUsKakA==");
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.Value(), "é€😀");
}

TEST_F(Scrambler, RoundTripsEveryTextIncludingTheEmptyOne) {
    for (const std::string& s : std::vector<std::string>{"", "ab", "user:name", "Grüße 😀", std::string(200, 'x')}) {
        auto encoded = CryptographyHelper::UselessEncode(s);
        ASSERT_TRUE(encoded);
        auto decoded = CryptographyHelper::UselessDecode(encoded.Value());
        ASSERT_TRUE(decoded) << s;
        EXPECT_EQ(decoded.Value(), s);
    }
}

TEST_F(Scrambler, EncodesBytesAsDecimalList) {
    auto encoded = CryptographyHelper::UselessEncode("ab");
    // Peels the layers off in reverse: decryption with KEY, then path-safe Base64, which leaves
    // the byte values 97 and 98 joined by a semicolon.
    auto list = CryptographyHelper::DecryptString(encoded.Value(), "TestKey12345");
    EXPECT_EQ(CryptographyHelper::FromBase64(list.Value()).Value(), "97;98");
}

TEST_F(Scrambler, RejectsPartsThatAreNoBytes) {
    // In turn: an empty part in the middle, a value above 255, a negative one, a non-digit, and an
    // empty part at the end.
    for (const char* list : {"97;;98", "97;256", "97;-1", "9a", "97;"}) {
        // Wraps the list in the proper outer layers, so that a refusal can come only from parsing
        // the list.
        auto scrambled = CryptographyHelper::EncryptString(CryptographyHelper::ToBase64(list), "TestKey12345");
        EXPECT_FALSE(CryptographyHelper::UselessDecode(scrambled.Value())) << list;
    }
    EXPECT_FALSE(CryptographyHelper::UselessDecode(CryptographyHelper::UselessEncode("ab").Value() + "x"));
    // Decoding uses the key in force at the call, so the vector that decodes under TestKey12345
    // fails here.
    OvKit::CryptographyHelperSettings::i().KEY = "OtherKey1234";
    EXPECT_FALSE(CryptographyHelper::UselessDecode(
        "Q2GuKdENlIV851iM38kOc/m5trF8nlSXwmHV91tz5tXSmUBGC0H9VmgaoNsP72EtLDudzwPIIGvRd/iFUsKakA=="));
}

}  // namespace
