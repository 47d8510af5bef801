/*
 * Exercises the SDK's small helpers one test at a time: searching and shuffling sequences, parsing
 * enum text, evaluating a curve, measuring time spans, converting quaternions and pooling game
 * objects. Many checks call a static function and compare its result with a literal. The timer and
 * game object tests build an EngineHarness first, because they need a scene or a clock that moves
 * on command. Hue and its member table feed the enum test, Bullet and BulletPool the pool test.
 */
#include <array>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "sdk/Runtime/Collections/Extentions/ArrayExtensions.h"
#include "sdk/Runtime/Collections/Extentions/ListExtensions.h"
#include "sdk/Runtime/Extensions/QuaternionExtensions.h"
#include "sdk/Runtime/Extensions/Vector4Extensions.h"
#include "sdk/Runtime/MathUtils/FormulaCalculator.h"
#include "sdk/Runtime/MathUtils/FormulaCoefs.h"
#include "sdk/Runtime/Time/DurationComparer.h"
#include "sdk/Runtime/Time/ElapsedTimer.h"
#include "sdk/Runtime/Time/TimeUtils.h"
#include "sdk/Runtime/Utils/EnumUtils.h"
#include "sdk/Runtime/Utils/GameObjectPool.h"
#include "sdk/Runtime/Utils/GameObjectUtils.h"
#include "tests/support/EngineHarness.h"

// The values are powers of two, so 3 stays undeclared although it equals Red | Green; the parsing
// test relies on that gap.
enum class Hue { Red = 1, Green = 2, Blue = 4 };

// Pairs each enumerator with its text by hand. A new Hue needs its own entry here, and the array
// size of 3 has to grow with it.
template <>
struct MorvaneSDK::Utils::EnumMembers<Hue> {
    static constexpr std::array<std::pair<std::string_view, Hue>, 3> members{
        {{"Red", Hue::Red}, {"Green", Hue::Green}, {"Blue", Hue::Blue}}};
};

namespace {

using MorvaneSDK::Collections::Extensions::ArrayExtensions;
using MorvaneSDK::Collections::Extensions::ListExtensions;

TEST(ArrayExtensions, SearchesAndPicks) {
    const std::vector<int> values{3, 5, 7};
    int calls = 0;
    // 3 fails the test and 5 passes, so the predicate runs twice and 7 is never looked at.
    EXPECT_EQ(ArrayExtensions::FindOrLast(values,
                                          [&](int v) {
                                              ++calls;
                                              return v > 4;
                                          }),
              5);
    EXPECT_EQ(calls, 2);  // no further than the first match
    // Nothing exceeds 9, so the last element stands in. An empty vector has no last element and
    // gives the int default, 0.
    EXPECT_EQ(ArrayExtensions::FindOrLast(values, [](int v) { return v > 9; }), 7);
    EXPECT_EQ(ArrayExtensions::FindOrLast(std::vector<int>{}, [](int) { return true; }), 0);

    // The typed pointer tells the templates the element type, which a bare nullptr could not.
    const std::vector<int>* missing = nullptr;
    EXPECT_EQ(ArrayExtensions::FindOrNull(missing, [](int) { return true; }), nullptr);
    EXPECT_EQ(ArrayExtensions::FindOrNull(values, [](int v) { return v > 9; }), nullptr);
    // The address is compared, so the result has to point into the caller's vector rather than at
    // a copy.
    EXPECT_EQ(ArrayExtensions::FindOrNull(values, [](int v) { return v == 7; }), &values[2]);
    // Pointer-like elements come back as themselves.
    std::string skin = "gold";
    const std::vector<std::string*> skins{nullptr, &skin};
    // The predicate checks s first because the list starts with a null entry, which is handed to
    // it like the others.
    EXPECT_EQ(ArrayExtensions::FindOrNull(skins, [](const std::string* s) { return s && *s == "gold"; }), &skin);

    EXPECT_TRUE(ArrayExtensions::IsEmpty(missing));
    EXPECT_TRUE(ListExtensions::IsEmpty(std::vector<int>{}));
    EXPECT_TRUE(ListExtensions::NotEmpty(values));
    EXPECT_EQ(ListExtensions::PickRandomOrNull(missing), 0);
    // With a single element each draw has the same outcome, whatever state the generator is in.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ListExtensions::PickRandomOrNull(std::vector<int>{42}), 42);
}

TEST(ListExtensions, ShuffleDrawsOncePerPositionThroughTheLastOne) {
    // Both halves start from seed 77, so an equal next number shows that both consumed equally
    // many draws.
    Engine::Random::InitState(77);
    std::vector<std::string> two{"a", "b"};
    ListExtensions::Shuffle(two);
    const std::uint64_t afterShuffle = Engine::Random::NextU64();

    Engine::Random::InitState(77);
    // Replays the shuffle by hand: position 0 picks from 0 or 1, and position 1 can pick only
    // itself but still uses up a draw.
    const int j0 = Engine::Random::Range(0, 2);
    Engine::Random::Range(1, 2);
    EXPECT_EQ(Engine::Random::NextU64(), afterShuffle);  // exactly two draws
    // A first pick of 0 leaves the order alone, and a pick of 1 swaps the two.
    EXPECT_EQ(two, j0 == 0 ? (std::vector<std::string>{"a", "b"}) : (std::vector<std::string>{"b", "a"}));

    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    ArrayExtensions::Shuffle(many);
    // Sorting a copy shows that no element was lost or doubled without tying the test to one
    // particular order.
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(EnumUtils, ParsesDeclaredMembersOnly) {
    using MorvaneSDK::Utils::EnumUtils;
    // No row names Green alone, so each expected Green is the fallback: wrong case, empty text, an
    // undeclared number, or one too large for 64 bits. The lists fit combining their members: Red
    // and Green make 3, which is undeclared, while Red with Red stays 1. Blanks around a name do
    // no harm.
    const std::vector<std::pair<std::string_view, Hue>> cases = {
        {"Red", Hue::Red},     {"red", Hue::Green},    {"", Hue::Green},
        {"4", Hue::Blue},      {"3", Hue::Green},      {"Red, Green", Hue::Green},
        {"Red,Red", Hue::Red}, {" Blue ", Hue::Blue},  {"99999999999999999999", Hue::Green},
        {"-1", Hue::Green},    {"Purple", Hue::Green},
    };
    for (const auto& [text, expected] : cases) {
        // Names the row in a failure message, since all rows share one expectation.
        SCOPED_TRACE(std::string(text));
        EXPECT_EQ(EnumUtils::GetEnumValueOrDefault(text, Hue::Green), expected);
    }
}

TEST(FormulaCalculator, EvaluatesTheCurveAndTruncates) {
    using MorvaneSDK::MathUtils::FormulaCalculator;
    using MorvaneSDK::MathUtils::FormulaCoefs;
    // With b zero throughout, the results fit (a * x) ^ c + d: here 2 ^ 2 + 0.9 = 4.9, cut to 4.
    EXPECT_EQ(FormulaCalculator(1, 0, 2, 0.9f).Calculate(2), 4);
    EXPECT_EQ(FormulaCalculator(-1, 0, 1, 0).Calculate(2), -2);
    // (-1 * 2) ^ 0.5 is the root of a negative number; the result falls back to 0.
    EXPECT_EQ(FormulaCalculator(-1, 0, 0.5f, 0).Calculate(2), 0);                               // not a number
    // 100 ^ 12 is 1e24, far beyond int, where a plain cast would be undefined behaviour.
    EXPECT_EQ(FormulaCalculator(10, 0, 12, 0).Calculate(10), std::numeric_limits<int>::max());  // saturates
    // The key b is left out and acts as 0, giving (2 * 5) ^ 1 + 3 = 13.
    const FormulaCoefs coefs = FormulaCoefs::FromJson(R"({"a": 2, "c": 1, "d": 3})");
    EXPECT_EQ(FormulaCalculator(coefs).Calculate(5), 13);
    EXPECT_EQ(FormulaCoefs::FromJson("not json").A(), 0.0f);
}

TEST(TimeUtils, DurationsBetweenIsoTimestamps) {
    using Span = TimeUtils::TimeSpan;
    EXPECT_EQ(TimeUtils::GetDuration("2024-01-01T00:00:00Z", "2024-01-01T00:01:30Z"), std::chrono::seconds(90));
    // 01:00 at +01:00 is midnight UTC, and the stamp without an offset is expected to be read as
    // UTC, which leaves 10 seconds.
    EXPECT_EQ(TimeUtils::GetDuration("2024-01-01T01:00:00+01:00", "2024-01-01T00:00:10"), std::chrono::seconds(10));
    EXPECT_THROW(TimeUtils::GetDuration("yesterday", "2024-01-01"), std::invalid_argument);

    // An end before the start gives no value, just like text that does not parse, where
    // GetDuration would throw. A bare date counts as midnight.
    EXPECT_EQ(TimeUtils::GetDurationSafe("2024-01-02", "2024-01-01"), std::nullopt);
    EXPECT_EQ(TimeUtils::GetDurationSafe("garbage", "2024-01-01"), std::nullopt);
    EXPECT_EQ(TimeUtils::GetDurationSafe("2024-01-01", "2024-01-02"), Span(std::chrono::hours(24)));
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(TimeUtils::GetDurationSafe("", "2024-01-01"), std::nullopt);
    // Reading the captured text also ends the capture, so it has to follow the call under test.
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "Error: One or both timestamps are null or empty.\n");

    EXPECT_EQ(DurationComparer::CompareDurations(Span(1), Span(2)), -1);
    EXPECT_EQ(DurationComparer::CompareDurations(Span(2), Span(2)), 0);
    EXPECT_EQ(DurationComparer::CompareDurations(Span(3), Span(2)), 1);
}

TEST(ElapsedTimer, CountsWallClockTimeSinceItsStart) {
    Testing::EngineHarness engine;
    // Construction already starts the timer; the first reading comes without a call to Start.
    ElapsedTimer timer;
    engine.WallClock().Advance(2.5);
    EXPECT_EQ(timer.GetElapsedTime(), std::chrono::milliseconds(2500));
    // Starting again drops the 2.5 seconds already counted.
    timer.Start();
    EXPECT_EQ(timer.GetElapsedTime(), TimeUtils::TimeSpan(0));
}

TEST(QuaternionExtensions, ConvertsComponentForComponent) {
    // The quaternion is deliberately not of unit length, so any normalising on the way would show.
    const MorvaneSDK::Quaternion q{0.1f, 0.2f, 0.3f, 2.0f};
    const MorvaneSDK::Vector4 v = MorvaneSDK::Extensions::QuaternionExtensions::ToVector4(q);
    EXPECT_EQ(v, (MorvaneSDK::Vector4{0.1f, 0.2f, 0.3f, 2.0f}));
    EXPECT_EQ(MorvaneSDK::Extensions::Vector4Extensions::ToQuaternion(v), q);
}

// Counts its resets and keeps the pool's return action, so the test can see when a reset happens
// and hand an object back itself.
class Bullet : public Engine::Component, public MorvaneSDK::Utils::IPoolable {
public:
    void AttachPool(Engine::Delegate<void(IPoolable*)> returnAction) override {
        returnToPool = std::move(returnAction);
    }
    void ResetToDefaults() override { ++resets; }
    void Dispose() override {}
    // The qualified call reaches Component's version instead of recursing, so a holder of an
    // IPoolable gets the same object.
    Engine::GameObject& gameObject() const override { return Component::gameObject(); }

    Engine::Delegate<void(IPoolable*)> returnToPool;
    int resets = 0;
};

class BulletPool : public MorvaneSDK::Utils::GameObjectPool<Bullet> {};

TEST(GameObjectPool, PrefillsMakesWhenEmptyAndReusesTheLastReturned) {
    Testing::EngineHarness engine;
    Engine::Templates::Register("Bullet", [](Engine::Transform* parent) -> Engine::GameObject& {
        Engine::GameObject& go = Engine::Runtime::Current().ActiveScene().CreateObject("Bullet", parent);
        go.AddComponent<Bullet>();
        return go;
    });
    Engine::GameObject& host = engine.Scene().CreateObject("pool");
    // The host stays inactive until prefab and poolSize are set, because activating it is what
    // fills the stock.
    host.SetActive(false);
    BulletPool& pool = host.AddComponent<BulletPool>();
    pool.prefab = "Bullet";
    pool.poolSize = 2;
    host.SetActive(true);
    EXPECT_EQ(pool.Stock(), 2u);
    EXPECT_EQ(host.transform().ChildCount(), 2);
    EXPECT_FALSE(host.transform().GetChild(0)->gameObject().ActiveSelf());

    Bullet* a = pool.Create({1, 2, 0}, 0.0f, nullptr);
    Bullet* b = pool.Create({3, 4, 0}, 0.0f, nullptr);
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(a->gameObject().ActiveSelf());
    // A Bullet taken from stock has been reset once, whereas the one made on demand below still
    // reads 0.
    EXPECT_EQ(a->resets, 1);
    EXPECT_EQ(pool.Stock(), 0u);

    Bullet* fresh = pool.Create({5, 6, 0}, 0.0f, nullptr);  // stock empty: a new one, as made
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->resets, 0);
    EXPECT_EQ(fresh->gameObject().transform().Position(), (Engine::Vector3{5, 6, 0}));

    // Giving it back switches it off and moves it under the host. It is then the only one in
    // stock, so the next Create must hand out the same pointer.
    fresh->returnToPool(fresh);
    EXPECT_FALSE(fresh->gameObject().ActiveSelf());
    EXPECT_EQ(fresh->gameObject().transform().Parent(), &host.transform());
    EXPECT_EQ(pool.Create({0, 0, 0}, 0.0f, nullptr), fresh);
    EXPECT_EQ(fresh->resets, 1);
    EXPECT_TRUE(fresh->gameObject().ActiveSelf());
}

TEST(GameObjectUtils, DestroysLiveEntriesAndEmptiesTheList) {
    Testing::EngineHarness engine;
    Engine::GameObject& a = engine.Scene().CreateObject("a");
    Engine::GameObject& b = engine.Scene().CreateObject("b");
    // Covers three kinds of entry: a live object, a null, and one destroyed before the call whose
    // handle is still in the list.
    std::vector<Engine::Handle<Engine::Transform>> list{&a.transform(), nullptr, &b.transform()};
    Engine::Destroy(&b);  // already gone
    MorvaneSDK::Utils::GameObjectUtils::DestroyGameObjectsInListAndClear(list);
    EXPECT_TRUE(list.empty());
    // No frame is stepped in between, so the destroyed objects must leave the count at once.
    EXPECT_EQ(engine.Scene().ObjectCount(), 0u);
}

}  // namespace
