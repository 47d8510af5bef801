/*
 * Checks BigInteger against exact decimal text, mostly through tables of inputs and expected
 * results. Values enter through Parse, built-in integers or doubles and are compared as text or
 * with the operators. Many cases sit just past 64 bits or just beside a rounding tie, where a lost
 * carry or a dropped low bit would show. Bad input has two outcomes: conversions into BigInteger
 * give an empty optional, while undefined arithmetic logs and gives zero.
 */
#include "engine/bignum/BigInteger.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace Engine {
// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of
// BigInteger. Failed comparisons then print the decimal value.
void PrintTo(const BigInteger& value, std::ostream* out) { *out << value.ToString(); }
}  // namespace Engine

namespace {

using Engine::BigInteger;

BigInteger Big(const char* text) {
    auto parsed = BigInteger::Parse(text);
    EXPECT_TRUE(parsed.has_value()) << text;
    // Text that does not parse fails the test above but goes on with zero, so callers need no
    // check of their own.
    return parsed.value_or(BigInteger{});
}

TEST(BigInteger, ParsesSignedDecimalTextAndWritesItBack) {
    // Zero has no sign and leading zeros are dropped, so the text written can differ from the text
    // read. The last case is 2^64, one more than a 64-bit integer holds.
    const std::pair<const char*, const char*> cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"+42", "42"},
        {"007", "7"},
        {"-123456789012345678901234567890", "-123456789012345678901234567890"},
        {"18446744073709551616", "18446744073709551616"},
    };
    for (const auto& [text, written] : cases) {
        SCOPED_TRACE(text);
        auto parsed = BigInteger::Parse(text);
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(parsed->ToString(), written);
    }
}

TEST(BigInteger, RejectsAnythingButASignAndDigits) {
    const char* cases[] = {"",    "+",   "-",   " 1",  "1 ",  "1.5",  "1,000", "1e3", "0x10",
                           "--1", "+-1", "12a", "\xD9\xA1" /* Arabic-Indic one */, "1\n"};
    for (const char* text : cases) {
        // Prints the text quoted and escaped, so that blanks, the line break and the empty string
        // can be told apart in a failure.
        SCOPED_TRACE(::testing::PrintToString(text));
        EXPECT_FALSE(BigInteger::Parse(text).has_value());
    }
}

TEST(BigInteger, BuildsFromEveryBuiltInIntegerExactly) {
    // The magnitude, 2^63, does not fit std::int64_t, so simply negating the value would overflow.
    EXPECT_EQ(BigInteger(std::numeric_limits<std::int64_t>::min()).ToString(), "-9223372036854775808");
    EXPECT_EQ(BigInteger(std::numeric_limits<std::uint64_t>::max()).ToString(), "18446744073709551615");
    EXPECT_EQ(BigInteger(-1).ToString(), "-1");
    EXPECT_EQ(BigInteger(static_cast<std::uint8_t>(255)).ToString(), "255");
    EXPECT_EQ(BigInteger().ToString(), "0");
}

TEST(BigInteger, ArithmeticMatchesTheTable) {
    enum class Op { Add, Sub, Mul, Div, Mod };
    struct Case {
        const char* a;
        Op op;
        const char* b;
        const char* expected;
    };
    // Division cuts toward zero and the remainder takes the sign of the dividend, as with built-in
    // integers. So (a / b) * b + a % b gives a again: for -7 and 2, -3 * 2 + -1 = -7. The cases
    // around 18446744073709551616 carry and borrow across 64 bits.
    const Case cases[] = {
        {"123456789012345678901234567890", Op::Add, "987654321098765432109876543210", "1111111110111111111011111111100"},
        {"18446744073709551615", Op::Add, "1", "18446744073709551616"},
        {"5", Op::Add, "-8", "-3"},
        {"18446744073709551616", Op::Sub, "1", "18446744073709551615"},
        {"-5", Op::Sub, "-5", "0"},
        {"99999999999999999999", Op::Mul, "99999999999999999999", "9999999999999999999800000000000000000001"},
        {"-3", Op::Mul, "4", "-12"},
        {"1000000000000000000000000000000", Op::Div, "7", "142857142857142857142857142857"},
        {"1000000000000000000000000000000", Op::Mod, "7", "1"},
        {"7", Op::Div, "2", "3"},
        {"-7", Op::Div, "2", "-3"},
        {"7", Op::Div, "-2", "-3"},
        {"-7", Op::Div, "-2", "3"},
        {"7", Op::Mod, "2", "1"},
        {"-7", Op::Mod, "2", "-1"},
        {"7", Op::Mod, "-2", "1"},
        {"-7", Op::Mod, "-2", "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " op" << static_cast<int>(c.op) << " " << c.b);
        const BigInteger a = Big(c.a);
        const BigInteger b = Big(c.b);
        BigInteger result;
        switch (c.op) {
            case Op::Add: result = a + b; break;
            case Op::Sub: result = a - b; break;
            case Op::Mul: result = a * b; break;
            case Op::Div: result = a / b; break;
            case Op::Mod: result = a % b; break;
        }
        EXPECT_EQ(result.ToString(), c.expected);
    }
}

TEST(BigInteger, MixesWithBuiltInIntegersAndCompares) {
    BigInteger n = Big("1234567");
    // 1234567 / 1000 is 1234, and its remainder by 1000 is 234: this picks out one group of three
    // digits.
    EXPECT_EQ(n / 1000 % 1000, 234);
    EXPECT_EQ(n * 1000, Big("1234567000"));
    EXPECT_EQ(-n, Big("-1234567"));
    EXPECT_LT(Big("-5"), 3);
    // 21 digits against 20: comparing the text from the left would get this wrong.
    EXPECT_GT(Big("100000000000000000000"), Big("99999999999999999999"));
    EXPECT_LE(Big("7"), 7);
    EXPECT_NE(Big("7"), Big("-7"));
    // Here the built-in integer is on the left, so the comparison has to work from both sides.
    EXPECT_TRUE(1000 <= Big("1000"));
    n += 3;
    n -= 10;
    EXPECT_EQ(n, 1234560);
}

TEST(BigInteger, DivisionByZeroLogsAndGivesZero) {
    Testing::LogCapture log;
    EXPECT_EQ(Big("5") / 0, 0);
    // The remainder is 0 as well, not the dividend.
    EXPECT_EQ(Big("-5") % 0, 0);
    EXPECT_EQ(log.Count("division by zero"), 2);
}

TEST(BigInteger, TakesTheIntegerPartOfFiniteDoublesOnly) {
    // Fractions are cut toward zero, so -1.9 gives -1 and not -2, and -0.0 gives plain zero.
    const std::pair<double, const char*> cases[] = {
        {1.9, "1"},   {-1.9, "-1"}, {0.5, "0"}, {-0.0, "0"}, {1e20, "100000000000000000000"},
        {9007199254740993.0, "9007199254740992"},  // the literal itself rounds to 2^53
    };
    for (const auto& [value, text] : cases) {
        SCOPED_TRACE(value);
        auto converted = BigInteger::FromDouble(value);
        ASSERT_TRUE(converted.has_value());
        EXPECT_EQ(converted->ToString(), text);
    }
    // The largest finite double is a whole number of 309 digits, so it has to survive the way
    // there and back unchanged.
    EXPECT_EQ(BigInteger::FromDouble(DBL_MAX)->ToDouble(), DBL_MAX);
    EXPECT_FALSE(BigInteger::FromDouble(std::nan("")).has_value());
    EXPECT_FALSE(BigInteger::FromDouble(INFINITY).has_value());
    EXPECT_FALSE(BigInteger::FromDouble(-INFINITY).has_value());
}

TEST(BigInteger, ConvertsToTheNearestDouble) {
    const BigInteger two = 2;
    // A double has 53 significant bits. 2^53 + 1 lies halfway between 2^53 and 2^53 + 2 and goes
    // to the even one, 2^53; 2^53 + 3 goes up to 2^53 + 4. Near 2^100 the step is 2^48, so 2^47 is
    // a tie and one more must round up: even the lowest bit counts. 10^400 is beyond the largest
    // double and becomes infinity.
    const std::pair<BigInteger, double> cases[] = {
        {Big("-12345"), -12345.0},
        {two.Pow(53) + 1, 9007199254740992.0},               // tie, to even
        {two.Pow(53) + 3, 9007199254740996.0},               // tie, to even
        {two.Pow(54) - 1, 18014398509481984.0},              // rounds up, not truncated
        {two.Pow(100) + two.Pow(47) + 1, std::ldexp(1.0, 100) + std::ldexp(1.0, 48)},  // just above a tie
        {-(two.Pow(100) + two.Pow(47)), -std::ldexp(1.0, 100)},                         // exact tie, to even
        {Big("10").Pow(400), INFINITY},
        {-Big("10").Pow(400), -INFINITY},
    };
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value.ToString());
        EXPECT_EQ(value.ToDouble(), expected);
    }
}

TEST(BigInteger, RaisesToIntegerPowers) {
    Testing::LogCapture log;
    // Negative powers keep the integer part of the fraction: 2^-1 is 0.5, so 0. Only 1 and -1 stay
    // whole, with the sign set by whether the exponent is odd. 0^0 counts as 1.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"2", 0, "1"},    {"0", 0, "1"},   {"1000", 6, "1000000000000000000"},
        {"-2", 3, "-8"},  {"2", -1, "0"},  {"1", -5, "1"},
        {"-1", -3, "-1"}, {"-1", -2, "1"},
        {"10", 30, "1000000000000000000000000000000"},
    };
    for (const auto& [base, exponent, expected] : cases) {
        SCOPED_TRACE(::testing::Message() << base << "^" << exponent);
        EXPECT_EQ(Big(base).Pow(exponent).ToString(), expected);
    }
    // Has to come before the next call, which logs on purpose; up to here no power, negative ones
    // included, may have logged.
    EXPECT_TRUE(log.Lines().empty());
    // This would be 1 / 0, so it is treated like a division by zero: one log line and the result
    // 0.
    EXPECT_EQ(Big("0").Pow(-1), 0);
    EXPECT_EQ(log.Count("negative power"), 1);
}

}  // namespace
