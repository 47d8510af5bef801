/*
 * Checks how a gradient is evaluated between, on and beyond its keys, what it gives with few or no
 * keys, and how it is read from JSON and written back. Colour and alpha have separate key lists,
 * evaluated independently, so the expected alpha often follows a different pair of keys than the
 * colour beside it.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/render/Gradient.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Engine;

void ExpectColor(Color got, Color want, const char* what) {
    EXPECT_NEAR(got.r, want.r, 1e-4f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-4f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-4f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-4f) << what;
}

// Once sorted, the colours are red at 0, green at 0.5 and blue at 1, while alpha falls from 1 to 0
// over the whole range.
Gradient RedGreenBlue(GradientMode mode) {
    // Keys given out of order on purpose.
    return Gradient({{{0, 0, 1}, 1.0f}, {{1, 0, 0}, 0.0f}, {{0, 1, 0}, 0.5f}}, {{0.0f, 1.0f}, {1.0f, 0.0f}}, mode);
}

// Blend at 0.25 is halfway from red to green, with alpha 1 - 0.25 = 0.75. Fixed takes the first
// key at or after t, so 0.25 gives green from 0.5 and alpha 0 from 1.0. Times outside the keys
// hold the end values.
TEST(Gradient, EvaluatesBlendAndFixedModesAcrossAndBeyondTheKeys) {
    // NaN compares false with any key time, so it needs a defined answer: the first keys, as for t
    // = 0.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        GradientMode mode;
        float t;
        Color want;
    } cases[] = {
        {GradientMode::Blend, -1.0f, {1, 0, 0, 1}},    {GradientMode::Blend, 0.0f, {1, 0, 0, 1}},
        {GradientMode::Blend, 0.25f, {0.5f, 0.5f, 0, 0.75f}}, {GradientMode::Blend, 0.5f, {0, 1, 0, 0.5f}},
        {GradientMode::Blend, 0.75f, {0, 0.5f, 0.5f, 0.25f}}, {GradientMode::Blend, 1.0f, {0, 0, 1, 0}},
        {GradientMode::Blend, 7.0f, {0, 0, 1, 0}},     {GradientMode::Blend, nan, {1, 0, 0, 1}},
        {GradientMode::Fixed, 0.0f, {1, 0, 0, 1}},     {GradientMode::Fixed, 0.25f, {0, 1, 0, 0}},
        {GradientMode::Fixed, 0.5f, {0, 1, 0, 0}},     {GradientMode::Fixed, 0.6f, {0, 0, 1, 0}},
    };
    for (const auto& c : cases) {
        const Gradient g = RedGreenBlue(c.mode);
        // The temporary string lives until the whole call expression ends, so the pointer from
        // c_str() stays valid inside ExpectColor.
        ExpectColor(g.Evaluate(c.t), c.want, (std::string(c.mode == GradientMode::Fixed ? "fixed " : "blend ") + std::to_string(c.t)).c_str());
    }
}

TEST(Gradient, KeyCountsAndDefaults) {
    EXPECT_EQ(RedGreenBlue(GradientMode::Blend).ColorKeys().size(), 3u);
    EXPECT_EQ(RedGreenBlue(GradientMode::Blend).AlphaKeys().size(), 2u);
    ExpectColor(Gradient().Evaluate(0.3f), Color::White(), "default");
    // With no alpha keys the result is opaque, and a lone colour key applies on both sides of its
    // time.
    const Gradient single({{{0.2f, 0.4f, 0.6f}, 0.3f}}, {});
    EXPECT_EQ(single.ColorKeys().size(), 1u);
    ExpectColor(single.Evaluate(0.0f), {0.2f, 0.4f, 0.6f, 1.0f}, "one key, before it");
    ExpectColor(single.Evaluate(1.0f), {0.2f, 0.4f, 0.6f, 1.0f}, "one key, after it");
}

struct Settings {
    Gradient bricks;
    ENGINE_JSON_RECORD(Settings, bricks)
};

// A colour may be a hex string or an array. The unreadable one costs its own key and a log line,
// while the read as a whole still succeeds.
TEST(Gradient, ReadsFromJsonSkippingBadKeysAndRoundTrips) {
    Testing::LogCapture log;
    Settings s;
    ASSERT_TRUE(JsonUtil::FromJson(R"({"bricks": {"mode": "Blend",
        "colorKeys": [{"color": "#FF0000", "time": 0}, {"color": [0, 0, 1], "time": 1}, {"color": "nope", "time": 0.5}],
        "alphaKeys": [{"alpha": 1, "time": 0}]}})", s, "settings"));
    EXPECT_EQ(s.bricks.ColorKeys().size(), 2u);
    // With the bad key at 0.5 gone, the midpoint mixes red and blue evenly.
    ExpectColor(s.bricks.Evaluate(0.5f), {0.5f, 0, 0.5f, 1}, "from JSON");
    EXPECT_TRUE(log.Contains("colour key"));

    Settings copy;
    ASSERT_TRUE(JsonUtil::FromJson(JsonUtil::ToJson(s), copy, "copy"));
    ExpectColor(copy.bricks.Evaluate(0.25f), s.bricks.Evaluate(0.25f), "round trip");
}

}  // namespace
