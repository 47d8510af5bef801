/*
 * Pins how big integers are shortened to a leading group, three decimals and a suffix.
 * ReduceBigInt strips groups of three digits and returns how many it removed, and GetPostfix turns
 * such a count into a suffix. The two text forms differ in that one keeps trailing zeros and the
 * other drops them.
 */
#include "kit/OvUtils/Extensions/BigIntegerHandler.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

using Engine::BigInteger;
using OvKit::BigIntegerFormatterHelper;
using OvKit::BigIntegerHandler;

// Dereferences the parse result unchecked, so digits must be a valid number.
BigInteger Big(const char* digits) { return *BigInteger::Parse(digits); }

TEST(BigIntegerHandler, PostfixTable) {
    const auto& handler = BigIntegerHandler::Instance();
    // Counts 5 to 30 double one letter. From 31 two letters count in base 26 with a capital first,
    // so 57 = 31 + 26 is "Ba" and 706 = 31 + 675 is "Zz". From 707 there are three: 999 - 707 =
    // 292 = 11 * 26 + 6, giving "alg". Past those the suffix is the power of ten, three times the
    // count, which for the largest int no longer fits in 32 bits.
    const std::pair<int, const char*> cases[] = {{0, ""},    {1, "k"},     {2, "M"},    {3, "B"},     {4, "T"},
                                                 {5, "aa"},  {6, "bb"},    {30, "zz"},  {31, "Aa"},   {32, "Ab"},
                                                 {57, "Ba"}, {706, "Zz"},  {707, "aaa"}, {708, "aab"}, {999, "alg"},
                                                 {1000, "alh"},
                                                 // No negative count has a suffix, whatever its size.
                                                 {-1, ""}, {-26, ""}, {-27, ""}, {std::numeric_limits<int>::min(), ""},
                                                 {std::numeric_limits<int>::max(), "e6442450941"}};
    for (const auto& [count, postfix] : cases) EXPECT_EQ(handler.GetPostfix(count), postfix) << count;
    EXPECT_EQ(handler.GetPostfix(100000), "e300000") << "past three letters";
}

TEST(BigIntegerHandler, ShortenTextKeepsThreeDigits) {
    // Digits past the third decimal are cut, not rounded: 1234567 gives 1.234, not 1.235.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},          {"999", "999"},          {"1000", "1.000 k"},   {"12345", "12.345 k"},
        {"1234567", "1.234 M"}, {"-1234567", "-1.234 M"}, {"1000000000000000000000000000000", "1.000 ff"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(BigIntegerFormatterHelper::ToStringShortenText(Big(number)), text);
}

TEST(BigIntegerHandler, ShortenDropsTrailingZeros) {
    // Zeros are dropped only from the end, so the remainder 050 becomes ".05" and keeps its
    // leading zero.
    const std::pair<const char*, const char*> cases[] = {
        {"999", "999"},       {"-5000", "-5000"},     {"1000", "1 k"},
        {"1050", "1.05 k"},   {"1000000", "1 M"},     {"1200000", "1.2 M"},
        {"1234567", "1.234 M"}, {"1000000000000000000000", "1 cc"},
        {"123456789000000000000000000000000000000000000", "123.456 jj"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(BigIntegerFormatterHelper::ToStringShorten(Big(number)), text) << number;
}

TEST(BigIntegerHandler, ReduceLeavesTheLeadingGroupAndTheNextThreeDigits) {
    BigInteger bi = Big("98765432100");
    BigInteger rm;
    // 98|765|432|100 loses three groups: 98 stays in bi, 765 goes to rm, and the lower six digits
    // are discarded.
    EXPECT_EQ(BigIntegerHandler::ReduceBigInt(bi, rm), 3);
    EXPECT_EQ(bi, BigInteger(98));
    EXPECT_EQ(rm, BigInteger(765));
}

}  // namespace
