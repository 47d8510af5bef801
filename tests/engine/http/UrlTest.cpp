/*
 * Runs a table of strings through Url::Escape and compares each with its expected percent-encoded
 * form.
 */
#include "engine/http/Url.h"

#include <gtest/gtest.h>

namespace {

struct EscapeCase {
    std::string text;
    std::string escaped;
};

TEST(Url, EscapeKeepsOnlyUnreservedCharactersAndWritesUpperCaseHex) {
    // The last row passes a length of 3, since its first byte is NUL and would otherwise end the
    // string.
    const EscapeCase cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"x y", "x%20y"},
        {"a+b/c=d&e", "a%2Bb%2Fc%3Dd%26e"},
        {"\xC3\xA9", "%C3%A9"},  // é in UTF-8
        {"100%", "100%25"},
        {"*'()!?#[]@", "%2A%27%28%29%21%3F%23%5B%5D%40"},
        {std::string("\0\x7F\xFF", 3), "%00%7F%FF"},
    };
    for (const auto& c : cases) EXPECT_EQ(Engine::Url::Escape(c.text), c.escaped) << "for \"" << c.text << "\"";
}

}  // namespace
