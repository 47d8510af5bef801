/*
 * Parses JSON text into a record with five kinds of field and checks that a value a field cannot
 * hold leaves that field at its default while the parse as a whole still succeeds. Each case gets
 * a fresh Record and a fresh LogCapture, so neither values nor errors carry over to the next. A
 * refused member must log exactly one line, at error level, and an accepted text must log nothing.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "tests/support/LogCapture.h"

namespace {

// Each default is seven rather than zero, so an untouched field can be told from one overwritten
// with zero.
struct Record {
    std::int32_t count = 7;
    std::uint8_t small = 7;
    float ratio = 7.0f;
    double wide = 7.0;
    std::string name = "seven";
    ENGINE_JSON_RECORD(Record, count, small, ratio, wide, name)
};

int Errors(const Testing::LogCapture& log) {
    int n = 0;
    for (const auto& [level, line] : log.Lines())
        if (level == Engine::LogLevel::Error) ++n;
    return n;
}

}  // namespace

TEST(JsonUtil, AMemberThatDoesNotFitItsFieldKeepsTheFieldWithOneError) {
    struct Case {
        const char* text;
        Record expected;
        bool refused;
    };
    const std::vector<Case> cases = {
        {R"({"count": 12, "small": 200, "ratio": 0.5, "wide": 1e308, "name": "twelve"})", {12, 200, 0.5f, 1e308, "twelve"}, false},
        {R"({"count": 2147483647})", {2147483647, 7, 7.0f, 7.0, "seven"}, false},
        {R"({"count": -2147483648})", {-2147483647 - 1, 7, 7.0f, 7.0, "seven"}, false},
        // A fraction is no whole number: refused like any value the field cannot hold.
        {R"({"count": 3.9})", {}, true},
        // Beyond the field's kind: no wrapped or undefined value, the field as it was.
        {R"({"count": 2147483648})", {}, true},
        {R"({"count": 1e308})", {}, true},
        {R"({"count": -1e10})", {}, true},
        {R"({"count": 18446744073709551615})", {}, true},
        {R"({"small": 256})", {}, true},
        {R"({"small": -1})", {}, true},
        {R"({"ratio": 1e308})", {}, true},
        {R"({"ratio": -1e39})", {}, true},
        {R"({"count": "twelve"})", {}, true},
        {R"({"name": 12})", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Testing::LogCapture log;
        Record r;
        ASSERT_TRUE(Engine::JsonUtil::FromJson(c.text, r, "test"));
        // Refused cases compare against the defaults, so the expected value in their row is
        // ignored.
        const Record expected = c.refused ? Record{} : c.expected;
        EXPECT_EQ(r.count, expected.count);
        EXPECT_EQ(r.small, expected.small);
        EXPECT_EQ(r.ratio, expected.ratio);
        EXPECT_EQ(r.wide, expected.wide);
        EXPECT_EQ(r.name, expected.name);
        EXPECT_EQ(Errors(log), c.refused ? 1 : 0) << log.All();
        EXPECT_EQ(log.Lines().size(), c.refused ? 1u : 0u) << log.All();
    }
}
