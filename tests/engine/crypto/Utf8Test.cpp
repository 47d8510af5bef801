#include "engine/crypto/Utf8.h"

#include <string>

#include <gtest/gtest.h>

namespace {

TEST(Utf8, TextRoundTripsThroughBytes) {
    const std::string text = "ab \xC3\xA9 \xE2\x82\xAC \xF0\x9D\x84\x9E";  // ab é € 𝄞
    const Engine::Bytes bytes = Engine::Utf8::ToBytes(text);
    EXPECT_EQ(bytes.size(), text.size());
    EXPECT_EQ(Engine::Utf8::FromBytes(bytes), text);
    EXPECT_TRUE(Engine::Utf8::IsValid(text));
}

TEST(Utf8, ReplacesEachIllFormedSequenceWithOneReplacementCharacter) {
    const std::string r = "\xEF\xBF\xBD";
    const std::pair<std::string, std::string> cases[] = {
        {"a\x80" "b", "a" + r + "b"},             // stray continuation byte
        {"\xFF", r},                              // never valid
        {"\xC3", r},                              // cut short
        {"\xE2\x82", r},                          // cut short after a valid start
        {"\xF0\x9F\x98", r},                      // cut short, four-byte form
        {"\xE2\x82" "A", r + "A"},                // interrupted; the letter survives
        {"\xC0\xAF", r + r},                      // overlong
        {"\xED\xA0\x80", r + r + r},              // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},      // above U+10FFFF
    };
    for (const auto& [input, expected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(input));
        const Engine::Bytes bytes(input.begin(), input.end());
        const std::string text = Engine::Utf8::FromBytes(bytes);
        EXPECT_EQ(text, expected);
        EXPECT_TRUE(Engine::Utf8::IsValid(text));
        EXPECT_FALSE(Engine::Utf8::IsValid(input));
    }
}

}  // namespace
