/*
 * Checks what a curve returns on, between and outside its keys, and how its key list is kept. One
 * test runs a table of modes and times over the same three keys; the other builds a curve key by
 * key.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationCurve.h"

namespace {

using Engine::AnimationCurve;
using Engine::CurveInterpolation;

TEST(AnimationCurve, EvaluatesEachInterpolationAndHoldsBeyondTheKeys) {
    struct Case {
        CurveInterpolation interpolation;
        float time;
        float expected;
    };
    // Linear at 0.2 is halfway from 1 to 0.6, so 0.8. Constant holds the left key until the next
    // time is reached. Smooth at 0.05 matches a cubic Hermite with slope 0.6 / 0.3 = 2 at the
    // middle key: 0.5 - 0.1 * 2 / 8 = 0.475.
    const Case cases[] = {
        {CurveInterpolation::Linear, -1.0f, 0.0f},   {CurveInterpolation::Linear, 0.05f, 0.5f},
        {CurveInterpolation::Linear, 0.1f, 1.0f},    {CurveInterpolation::Linear, 0.2f, 0.8f},
        {CurveInterpolation::Linear, 5.0f, 0.6f},    {CurveInterpolation::Constant, 0.05f, 0.0f},
        {CurveInterpolation::Constant, 0.1f, 1.0f},  {CurveInterpolation::Constant, 0.29f, 1.0f},
        {CurveInterpolation::Smooth, 0.0f, 0.0f},    {CurveInterpolation::Smooth, 0.1f, 1.0f},
        {CurveInterpolation::Smooth, 0.3f, 0.6f},
        // Flat at the first key, so the first half rises less than a straight line would.
        {CurveInterpolation::Smooth, 0.05f, 0.475f},
    };
    for (const Case& c : cases) {
        // Added out of order on purpose.
        AnimationCurve curve({{0.3f, 0.6f}, {0.0f, 0.0f}, {0.1f, 1.0f}}, c.interpolation);
        EXPECT_NEAR(curve.Evaluate(c.time), c.expected, 1e-5f)
            << "interpolation " << static_cast<int>(c.interpolation) << " at " << c.time;
    }
}

TEST(AnimationCurve, KeysStaySortedAndAKeyAtAnExistingTimeReplacesIt) {
    AnimationCurve curve;
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 0.0f);
    // The second key at 1.0 overwrites the first, leaving two. Length is then the last key's time,
    // 1.0, not the 0.5 between the keys.
    curve.AddKey(1.0f, 2.0f).AddKey(0.5f, 1.0f).AddKey(1.0f, 3.0f);
    ASSERT_EQ(curve.Keys().size(), 2u);
    EXPECT_FLOAT_EQ(curve.Keys()[0].time, 0.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 3.0f);
    EXPECT_FLOAT_EQ(curve.Length(), 1.0f);
}

}  // namespace
