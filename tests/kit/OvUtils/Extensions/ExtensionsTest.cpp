/*
 * Covers the general helpers: short number and time texts, 2D rotation, delayed activation,
 * colours, callbacks, settings copies, and the maths and random additions. Most are plain
 * functions checked against tables or single values. Those that touch transforms, delays or the
 * random generator first build an engine harness and kit state, and the delay test must step the
 * engine for anything to happen.
 */
#include "kit/OvUtils/Extensions/Extensions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "kit/OvUtils/Extensions/MathfExt.h"
#include "kit/OvUtils/Extensions/RandomExt.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::Extensions;
using OvKit::MathfExt;

TEST(Extensions, ShortenTable) {
    struct Case {
        double value;
        const char* text;
    };
    // About three significant digits remain: 1.01K, 12.3K, 100K. Values that round to zero give an
    // empty text, and negative ones are not shortened. Beyond Y the suffixes stack, so 1e27 is a
    // thousand Y, "KY", and 2.5e54 is 2.5 * 10^6 * 10^24 * 10^24, "MYY".
    const Case cases[] = {
        {0, ""},
        {0.4, ""},
        {0.5, "1"},  // halves away from zero
        {2.5, "3"},
        {-5, "-5"},
        {-5000, "-5000"},
        {999, "999"},
        {1000, "1K"},
        {1005, "1K"},  // 1.005 is just below the half in binary
        {1006, "1.01K"},
        {1500, "1.5K"},
        {12345, "12.3K"},
        {99999, "100K"},
        {999999, "1000K"},  // the suffix is chosen before "#." rounds
        {1e6, "1M"},
        {1234567, "1.23M"},
        {1e9, "1G"},
        {1e24, "1Y"},
        {1e27, "1KY"},
        {2.5e54, "2.5MYY"},
        {1e57, "1x10^19"},
        {5e300, "5Googol"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {std::nan(""), "NaN"},
    };
    for (const auto& c : cases) EXPECT_EQ(Extensions::ToStringShorten(c.value), c.text) << c.value;
    // An int and a long double argument must give the same text as the double.
    EXPECT_EQ(Extensions::ToStringShorten(1500), "1.5K");
    EXPECT_EQ(Extensions::ToStringShorten(1500.0L), "1.5K");
}

TEST(Extensions, TimeSpanText) {
    using std::chrono::hours;
    using std::chrono::minutes;
    using std::chrono::seconds;
    EXPECT_EQ(Extensions::ToStringFormatted(hours(1) + minutes(5) + seconds(3)), "1:5:3");
    EXPECT_EQ(Extensions::ToStringFormatted(minutes(5) + seconds(7)), "5:7");
    EXPECT_EQ(Extensions::ToStringFormatted(seconds(7)), "7");
    // Whole days are left out: 48 hours are two days and zero hours, so just the seconds show.
    EXPECT_EQ(Extensions::ToStringFormatted(hours(48) + seconds(3)), "3");
    // Once hours are shown, the minutes and seconds follow even when they are zero; no part is
    // padded to two digits.
    EXPECT_EQ(Extensions::ToStringFormatted(hours(2)), "2:0:0");
}

TEST(Extensions, GeometryOnTransforms) {
    Testing::EngineHarness engine;
    Testing::KitState kit;
    auto& at = engine.Scene().CreateObject("at").transform();
    EXPECT_FLOAT_EQ(Extensions::LookAt2D_Angle(at, {0, 1, 0}), 90.0f);
    EXPECT_FLOAT_EQ(Extensions::LookAt2D_Angle(at, {-1, 0, 0}), 180.0f);
    EXPECT_FLOAT_EQ(Extensions::LookAt2D_Angle(at, {0, 0, 0}), 0.0f);
    EXPECT_FLOAT_EQ(Extensions::LookAt2D_Angle(at, {0.000001f, 0, 0}), 0.0f);
    // The angle is signed, so this direction is -135 rather than 225.
    EXPECT_NEAR(Extensions::LookAt2D_Angle(at, {-1, -1, 0}), -135.0f, 1e-4);

    const auto r = Extensions::Rotate({1, 0}, 90);
    EXPECT_NEAR(r.x, 0.0f, 1e-6);
    EXPECT_NEAR(r.y, 1.0f, 1e-6);

    auto& target = engine.Scene().CreateObject("target").transform();
    // The expected rotation is the target's direction plus 90 degrees, so the object's down axis
    // ends up facing the target.
    for (const auto& [position, angle] : {std::pair{Engine::Vector3{1, 0, 0}, 90.0f}, std::pair{Engine::Vector3{0, 1, 0}, 180.0f},
                                          std::pair{Engine::Vector3{-1, 0, 0}, 270.0f}, std::pair{Engine::Vector3{1, 1, 0}, 135.0f}}) {
        target.SetPosition(position);
        Extensions::LookRotation2D(at, target);
        // Adding 360 before the remainder maps a negative rotation such as -90 to 270, so either
        // form passes.
        EXPECT_NEAR(std::fmod(at.Rotation() + 360.0f, 360.0f), angle, 1e-3) << position.x << "," << position.y;
    }

    // Turning toward pointing the up axis at the target, at most 30 degrees a call.
    at.SetRotation(0);
    target.SetPosition({1, 0, 0});  // up points there at -90
    Extensions::LookAt2D(at, target, 30);
    EXPECT_NEAR(at.Rotation(), -30.0f, 1e-4);
    // Five more calls could turn 150 degrees, but just 60 remain, so the rotation must settle at
    // -90 without overshooting.
    for (int i = 0; i < 5; ++i) Extensions::LookAt2D(at, target, 30);
    EXPECT_NEAR(at.Rotation(), -90.0f, 1e-4);
    // Toward a point straight ahead on the screen's z axis the look rotation is the identity.
    at.SetRotation(0);
    target.SetPosition({0, 0, 5});
    EXPECT_NEAR(Extensions::AngleToLookAt(at, target), 0.0f, 1e-3);
    target.SetPosition({1, 0, 0});
    EXPECT_NEAR(Extensions::AngleToLookAt(at, target), 90.0f, 1e-3);
}

TEST(Extensions, SetActiveAfterADelayOfGameTime) {
    Testing::EngineHarness engine;
    Testing::KitState kit;
    auto& object = engine.Scene().CreateObject("later");
    Extensions::SetActive(object, false, 0.5f);
    // 0.4 s is short of the 0.5 s delay; the next step brings the total to 0.6 s.
    engine.StepSeconds(0.4);
    EXPECT_TRUE(object.ActiveSelf());
    engine.StepSeconds(0.2);
    EXPECT_FALSE(object.ActiveSelf());
    auto& gone = engine.Scene().CreateObject("gone");
    Extensions::SetActive(gone, false, 0.1f);
    // The object goes away while its delayed call is still pending, and the step below runs past
    // the 0.1 s at which that call falls due.
    Engine::Destroy(&gone);
    EXPECT_NO_FATAL_FAILURE(engine.StepSeconds(0.3));
}

TEST(Extensions, ColoursAndCallbacks) {
    // Each colour channel becomes one minus itself, while alpha is set to 1 whatever it was.
    EXPECT_EQ(Extensions::Inverted({0.25f, 1.0f, 0.0f, 0.5f}), Engine::Color(0.75f, 0.0f, 1.0f, 1.0f));
    EXPECT_EQ(Extensions::InvertedBW(Engine::Color::White()), Engine::Color::Black());
    EXPECT_EQ(Extensions::InvertedBW({0.2f, 0.2f, 0.2f}), Engine::Color::White());
    int called = 0;
    // Calling an empty std::function directly throws std::bad_function_call; SafeInvoke has to
    // skip it.
    Extensions::SafeInvoke(std::function<void()>{});
    Extensions::SafeInvoke(std::function<void(int)>([&](int v) { called = v; }), 7);
    EXPECT_EQ(called, 7);
}

// The virtual destructor makes the type polymorphic, so a derived object can be recognised through
// a base reference.
struct BaseSettings {
    virtual ~BaseSettings() = default;
    int value = 0;
};
struct OtherSettings : BaseSettings {};

TEST(Extensions, CopyConvertedToNeedsTheExactType) {
    Testing::LogCapture log;
    BaseSettings source;
    source.value = 4;
    BaseSettings into;
    Extensions::CopyConvertedTo(static_cast<const BaseSettings&>(source), into);
    EXPECT_EQ(into.value, 4);
    OtherSettings other;
    other.value = 9;
    // The cast hides the derived type from the compiler, so the mismatch shows only at run time.
    // The copy is refused and logged, and into keeps 4 instead of taking 9.
    Extensions::CopyConvertedTo(static_cast<const BaseSettings&>(other), into);
    EXPECT_EQ(into.value, 4);
    EXPECT_TRUE(log.Contains("Settings type is invalid! (Need"));
}

TEST(MathfExt, GrowClampLerp) {
    // Rounding happens at every step, not once at the end: 10 becomes 10.5 and then 11, 11.55 and
    // then 12, 12.6 and then 13. Plain compounding would reach just 11.58.
    EXPECT_EQ(MathfExt::Grow(10.0L, 3, 1.05L), 13.0L);
    EXPECT_EQ(MathfExt::Grow(10, 1, 1.05), 11);
    EXPECT_EQ(MathfExt::Grow(10, 2, 1.05), 12);
    EXPECT_DOUBLE_EQ(MathfExt::Grow(10.0, 2, 1.05, true), 12.0);
    EXPECT_DOUBLE_EQ(MathfExt::Grow(10.0, 1, 1.05, false), 10.5);
    EXPECT_EQ(MathfExt::Clamp(5, 0, 3), 3);
    EXPECT_DOUBLE_EQ(MathfExt::Clamp(-1.0, 0.0, 3.0), 0.0);
    // Lerp does not clamp its factor: 1.5 runs past the end value to 15.
    EXPECT_DOUBLE_EQ(MathfExt::Lerp(0.0, 10.0, 1.5), 15.0);
}

TEST(RandomExt, DrawsFromTheEngineGenerator) {
    Testing::EngineHarness engine;
    Testing::KitState kit;
    int trues = 0;
    for (int i = 0; i < 1000; ++i) trues += OvKit::RandomExt::RandomBool() ? 1 : 0;
    // A fair draw averages 500 with a standard deviation near 16, so these bounds lie about six
    // deviations out and chance failures are very unlikely.
    EXPECT_GT(trues, 400);
    EXPECT_LT(trues, 600);
    const auto c = OvKit::RandomExt::RandomColor();
    EXPECT_GE(c.r, 0.0f);
    EXPECT_LE(c.b, 1.0f);
    EXPECT_EQ(c.a, 1.0f);
}

}  // namespace
