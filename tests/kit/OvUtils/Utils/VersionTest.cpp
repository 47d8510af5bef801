/*
 * Checks how version texts are read, printed and ordered. The constructor fills gaps with zeros,
 * while FromString adds its own rules for blank texts and single numbers, and the comparisons of
 * texts follow FromString. Most cases are tables that compare printed forms.
 */
#include "kit/OvUtils/Utils/Version.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

using Morvane::Version;

TEST(Version, ReadsTextTable) {
    struct Case {
        const char* text;
        const char* printed;
    };
    // A part that is no number, or too large for one, becomes 0: 1.2.x.4 gives 1.2.0.4. Spaces are
    // ignored, and of the suffixes shown only beta, in either case, is kept.
    const Case cases[] = {
        {"1.2.3.4-beta", "1.2.3.4-beta"}, {"2.5", "2.5.0.0"},          {"1.2.x.4", "1.2.0.4"},
        {"1.0-BETA", "1.0.0.0-beta"},     {"1.0-rc", "1.0.0.0"},       {" 3 . 4", "3.4.0.0"},
        {"", "0.0.0.0"},                  {"99999999999.1", "0.1.0.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Version(c.text).ToString(), c.printed) << c.text;
    // Made after the table, so the message can only come from the five-part text, whose fifth part
    // is dropped.
    Testing::LogCapture log;
    EXPECT_EQ(Version("1.2.3.4.5").ToString(), "1.2.3.4");
    EXPECT_TRUE(log.Contains("Version is not standard: 1.2.3.4.5"));
}

TEST(Version, FromStringTable) {
    Testing::LogCapture log;
    EXPECT_EQ(Version::FromString("").ToString(), "0.0.1.0");
    EXPECT_EQ(Version::FromString("   ").ToString(), "0.0.1.0");
    EXPECT_TRUE(log.Contains("Version string is invalid - It's empty!"));
    // A single number n is read as 1.0.n.0, where the constructor would give n.0.0.0.
    EXPECT_EQ(Version::FromString("7").ToString(), "1.0.7.0");
    EXPECT_EQ(Version::FromString("abc").ToString(), "1.0.0.0");
    EXPECT_TRUE(log.Contains("Version string is from a single number: 7"));
    EXPECT_EQ(Version::FromString("2.1-beta").ToString(), "2.1.0.0-beta");
}

TEST(Version, CompareTable) {
    struct Case {
        const char* v1;
        const char* v2;
        // The sign is the reverse of the usual one: 1 means that v2 is the newer version, -1 that
        // v1 is.
        int result;
    };
    const Case cases[] = {
        {"1.2.0.0", "1.10.0.0", 1},   {"1.10.0.0", "1.2.0.0", -1},  {"1.0.0.0", "1.0.0.0-beta", 1},
        {"1.0.0.0-beta", "1.0.0.0", -1}, {"1.0.0.0-beta", "1.0.0.0-beta", 0}, {"2.0", "1.9.9.9", -1},
        {"1.0.0.1", "1.0.0.2", 1},    {"3", "1.0.3.0", 0},          {"1.2.3.4", "1.2.3.4", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Version::Compare(std::string(c.v1), std::string(c.v2)), c.result) << c.v1 << " vs " << c.v2;
        EXPECT_EQ(Version::Compare(Version::FromString(c.v1), Version::FromString(c.v2)), c.result);
    }
    // CompareTo compares its argument with the extended version.
    EXPECT_EQ(Morvane::VersionsExt::CompareTo(Version("1.2"), "1.10"), -1);
    EXPECT_EQ(Morvane::VersionsExt::CompareTo(Version("1.2"), Version("1.1")), 1);
}

TEST(Version, ComparableTextHasNoLeadingZeros) {
    EXPECT_EQ(Version("1.2.3.4").ToStringComparable(), "1234000");
    EXPECT_EQ(Version("1.0.3.0-beta").ToStringComparable(), "1300b");
    EXPECT_EQ(Version("10.0.0.0").ToStringComparable(), "10000");
    EXPECT_EQ(Version(0, 0, 0, 0, false).ToStringComparable(), "000");
}

}  // namespace
