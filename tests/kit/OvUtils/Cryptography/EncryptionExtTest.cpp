/*
 * Checks that Base64 text survives being placed in a URL, and that strings, UTF-8 bytes and Base64
 * convert both ways.
 */
#include "kit/OvUtils/Cryptography/EncryptionExt.h"

#include <gtest/gtest.h>

namespace {

using OvKit::EncryptionExt;

TEST(EncryptionExt, UrlFriendlyFormRoundTrips) {
    EXPECT_EQ(EncryptionExt::ToUrlFriendly("a+b/c"), "a%2Bb%2Fc");
    EXPECT_EQ(EncryptionExt::FromUrlFriendly("a%2Bb%2Fc"), "a+b/c");
    EXPECT_EQ(EncryptionExt::ToUrlFriendly("++//"), "%2B%2B%2F%2F");
}

TEST(EncryptionExt, Base64AndUtf8Conversions) {
    const auto bytes = EncryptionExt::FromStringToBytes("é");
    ASSERT_EQ(bytes.size(), 2u);
    EXPECT_EQ(EncryptionExt::ToStringBase64(bytes), "w6k=");
    EXPECT_EQ(EncryptionExt::FromBytesToString(EncryptionExt::ToBytesFromBase64String("w6k=").Value()), "é");
    // Two bytes need one padding sign; without it the text has 3 characters and is refused.
    EXPECT_FALSE(EncryptionExt::ToBytesFromBase64String("w6k"));
}

}  // namespace
