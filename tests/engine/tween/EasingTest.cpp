/*
 * Checks the easing curves as pure functions from progress t to a blend factor. Values between the
 * ends may leave the range 0 to 1, as the Back and Shake curves do, but both ends are exact, so a
 * tween lands on its target. An optional third argument adjusts some of the curves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Easing.h"

namespace {

using Engine::Ease;
using Engine::Easing;

// The list is kept by hand: a new curve is covered by the end-point test only once it is added
// here.
const Ease kAll[] = {Ease::Linear,    Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad, Ease::InCubic,
                     Ease::OutCubic,  Ease::InOutCubic, Ease::InQuart,   Ease::OutQuart,  Ease::InOutQuart,
                     Ease::InSine,    Ease::OutSine,   Ease::InOutSine,  Ease::InBack,    Ease::OutBack,
                     Ease::InOutBack, Ease::InElastic, Ease::OutElastic, Ease::InBounce,  Ease::OutBounce,
                     Ease::Shake};

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOneAndClampsItsInput) {
    for (Ease e : kAll) {
        SCOPED_TRACE(static_cast<int>(e));
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, 1.0f), 1.0f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, 2.0f), 1.0f);
        // NaN fails every ordered comparison, so a clamp made of plain comparisons can let it
        // through. It has to count as the start.
        EXPECT_FLOAT_EQ(Easing::Evaluate(e, NAN), 0.0f);
        // Continuous near both ends.
        EXPECT_NEAR(Easing::Evaluate(e, 1e-4f), 0.0f, 0.02f);
        EXPECT_NEAR(Easing::Evaluate(e, 1.0f - 1e-4f), 1.0f, 0.02f);
    }
}

// InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and at 0.75 it is 1 - 2 * 0.25^2 = 0.875. The In and
// Out forms mirror each other: InBounce at 0.5 is 1 - 0.765625 = 0.234375.
TEST(Easing, MidpointsMatchTheCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},        {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuart, 0.5f, 0.9375f},
        {Ease::InOutCubic, 0.5f, 0.5f},    {Ease::InSine, 0.5f, 0.29289322f}, {Ease::OutSine, 0.5f, 0.70710678f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InBounce, 0.5f, 0.234375f},
        // Back: (1 + s) t^3 - s t^2 with s = 1.70158.
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
        // Shake with 3 swings: 1 - (1 - t) cos(6 pi t); at t = 1/6 it is a full swing past the end.
        {Ease::Shake, 1.0f / 6.0f, 1.0f + 5.0f / 6.0f}, {Ease::Shake, 1.0f / 3.0f, 1.0f - 2.0f / 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-5f) << "t=" << c.t;
    }
}

TEST(Easing, ParameterSetsTheShakeSwingsAndTheBackOvershoot) {
    // Two swings give 1 - 0.75 * cos(4 pi * 0.25), which is 1.75.
    EXPECT_NEAR(Easing::Evaluate(Ease::Shake, 0.25f, 2.0f), 1.0f + 0.75f, 1e-5f);  // cos(pi) = -1
    EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);        // plain cubic
}

}  // namespace
