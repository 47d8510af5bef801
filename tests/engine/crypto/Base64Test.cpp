#include "engine/crypto/Base64.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(Base64, EncodesAndDecodesTheRfc4648Vectors) {
    const std::pair<std::string, std::string> vectors[] = {
        {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : vectors) {
        SCOPED_TRACE(plain);
        EXPECT_EQ(Engine::Base64::Encode(plain), encoded);
        auto decoded = Engine::Base64::Decode(encoded);
        ASSERT_TRUE(decoded) << decoded.Error();
        EXPECT_EQ(std::string(decoded.Value().begin(), decoded.Value().end()), plain);
    }
}

TEST(Base64, RoundTripsEveryByteValueAcrossGroupBoundaries) {
    Engine::Bytes bytes;
    for (int i = 0; i < 256 * 3 + 2; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(i * 7));
    }
    const std::string text = Engine::Base64::Encode(bytes);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    auto decoded = Engine::Base64::Decode(text);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.Value(), bytes);
}

TEST(Base64, UsesTheStandardAlphabetForPlusAndSlash) {
    EXPECT_EQ(Engine::Base64::Encode(Engine::Bytes{0xfb, 0xff, 0xbf}), "+/+/");
    EXPECT_EQ(Engine::Base64::Decode("+/+/").Value(), (Engine::Bytes{0xfb, 0xff, 0xbf}));
}

TEST(Base64, RejectsInvalidTextWithAReason) {
    const char* invalid[] = {
        "Zg=",       // not whole groups
        "Zg=a",      // padding in the middle
        "Z===",      // three padding characters
        "====",      // nothing but padding
        "Zm=v",      // padding before a letter
        "Zm9v\n",    // white space
        " Zm9v",     // white space
        "Zm9@",      // outside the alphabet
        "Zm9-",      // the URL-safe alphabet is not standard Base64
        "Zm9vYmFy====",
    };
    for (const char* text : invalid) {
        SCOPED_TRACE(text);
        auto decoded = Engine::Base64::Decode(text);
        EXPECT_FALSE(decoded);
        EXPECT_FALSE(decoded.Error().empty());
    }
}

}  // namespace
