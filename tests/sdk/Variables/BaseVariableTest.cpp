/*
 * Pins down what a variable does with a write: refuse it when read-only, clamp it, compare it with
 * the remembered value and, on a change, notify the listeners. IntVariable carries most cases, and
 * the other kinds appear where their change test or clamping differs. Tests that need an authored
 * start value set it and call OnEnable before attaching listeners, so that taking up the start
 * value is not counted as a notice. The last tests turn to loading from JSON, scene variables, the
 * untyped base and IntCollection.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Asset.h"
#include "engine/core/ScopedConnection.h"
#include "engine/json/Json.h"
#include "sdk/Runtime/Collections/IntCollection.h"
#include "sdk/Runtime/Events/Listeners/IGameEventListener.h"
#include "sdk/Runtime/Variables/BoolVariable.h"
#include "sdk/Runtime/Variables/ColorVariable.h"
#include "sdk/Runtime/Variables/DoubleVariable.h"
#include "sdk/Runtime/Variables/FloatVariable.h"
#include "sdk/Runtime/Variables/IntVariable.h"
#include "sdk/Runtime/Variables/SceneVariable.h"
#include "sdk/Runtime/Variables/StringVariable.h"
#include "sdk/Runtime/Variables/Vector2Variable.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace MorvaneSDK::Variables;
using Journal = std::vector<std::string>;
using Text = std::optional<std::string>;

// Counts every kind of notice a variable gives.
template <class V>
struct Notices {
    // Both callbacks capture this and are not detached, so the object must stay in place and
    // outlive every later write to the variable.
    explicit Notices(V& variable) {
        variable.AddListener(Engine::Action([this] { ++raises; }));
        variable.AddListener(typename V::Callback([this](typename V::ValueType v) { values.push_back(v); }));
    }
    int raises = 0;
    std::vector<typename V::ValueType> values;
};

TEST(BaseVariable, WriteRulesOfAnIntVariable) {
    struct Case {
        const char* what;
        bool clamped;
        int start;
        std::vector<int> writes;
        int expected;
        int raises;
    };
    // In the fourth row 15 becomes 10, a change from 3; then 12 also becomes 10, which equals the
    // held value, so one notice is expected. In the last row 4 and the first 3 are changes, and
    // the second 3 is not.
    const std::vector<Case> cases = {
        {"equal write is silent", false, 3, {3}, 3, 0},
        {"a change raises once", false, 3, {5}, 5, 1},
        {"clamped to the maximum", true, 3, {15}, 10, 1},
        {"clamped again to the same value is silent", true, 3, {15, 12}, 10, 1},
        {"clamped to the minimum", true, 3, {-4}, 0, 1},
        {"without clamping the value stands", false, 3, {15}, 15, 1},
        {"back and forth", false, 3, {4, 3, 3}, 3, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        IntVariable v;
        v.SetAuthoredValue(k.start);
        v.SetIsClamped(k.clamped);
        // The bounds are set in each row, so the unclamped rows show that the flag decides, not
        // the bounds.
        v.SetClampBounds(0, 10);
        v.OnEnable();
        Notices<IntVariable> notices(v);
        for (int w : k.writes) v.Value(w);
        EXPECT_EQ(v.Value(), k.expected);
        EXPECT_EQ(notices.raises, k.raises);
        // Callbacks with and without a value must hear the same number of notices.
        EXPECT_EQ(static_cast<int>(notices.values.size()), k.raises);
    }
}

TEST(BaseVariable, ChangeNoticesReachListenersThenCallbacksThenValueCallbacks) {
    // Writes its name into a shared journal, so the order of entries is the order of the calls.
    struct Probe : MorvaneSDK::Events::Listeners::IGameEventListener<> {
        Journal* journal;
        std::string name;
        void OnEventRaised() override { journal->push_back(name); }
    };
    Journal journal;
    IntVariable v;
    v.SetAuthoredValue(3);
    v.OnEnable();
    Probe a, b;
    a.journal = b.journal = &journal;
    a.name = "A";
    b.name = "B";
    // The cast picks the overload for listener objects among the several forms of AddListener.
    v.AddListener(static_cast<MorvaneSDK::Events::Listeners::IGameEventListener<>*>(&a));
    v.AddListener(static_cast<MorvaneSDK::Events::Listeners::IGameEventListener<>*>(&b));
    v.AddListener(Engine::Action([&] { journal.push_back("X"); }));
    v.AddListener(Engine::Action([&] { journal.push_back("Y"); }));
    v.AddListener(IntVariable::Callback([&](int x) { journal.push_back("run1:" + std::to_string(x)); }));
    v.AddListener(IntVariable::Callback([&](int x) { journal.push_back("run2:" + std::to_string(x)); }));
    // Added last and through the event itself, yet it runs before the run-time value callbacks.
    v.Event().AddPersistentListener(
        IntVariable::Callback([&](int x) { journal.push_back("bound:" + std::to_string(x)); }));

    v.Value(5);
    // Listener objects and plain callbacks run newest first, hence B before A and Y before X.
    // Value callbacks keep the order in which they were added, after the persistent one.
    EXPECT_EQ(journal, (Journal{"B", "A", "Y", "X", "bound:5", "run1:5", "run2:5"}));

    // RemoveAll drops listener objects, callbacks and run-time value callbacks; bound entries stay.
    journal.clear();
    v.RemoveAll();
    v.Value(6);
    EXPECT_EQ(journal, (Journal{"bound:6"}));
}

TEST(BaseVariable, ValueCallbacksAllowDuplicatesAndRemovalTakesEveryEqualOne) {
    IntVariable v;
    int hits = 0;
    // Kept in a named object so that the removal below can present an equal one.
    const IntVariable::Callback callback([&](int) { ++hits; });
    v.AddListener(callback);
    v.AddListener(callback);
    v.Value(1);
    EXPECT_EQ(hits, 2);
    // A single call takes out both entries, so the next write leaves hits at 2.
    v.RemoveListener(callback);
    v.Value(2);
    EXPECT_EQ(hits, 2);
}

TEST(BaseVariable, AValueConnectionTakesOutOnlyTheEntryItAdded) {
    IntVariable v;
    int hits = 0;
    const IntVariable::Callback callback([&](int) { ++hits; });
    v.AddListener(callback);
    {
        // Two equal entries are live inside this block. Leaving it removes one, so the last write
        // adds a single hit, 2 + 1 = 3; RemoveListener would have taken both.
        Engine::ScopedConnection connection = v.Connect(callback);
        v.Value(1);
        EXPECT_EQ(hits, 2);
    }
    v.Value(2);
    EXPECT_EQ(hits, 3);
}

TEST(BaseVariable, ReadOnlyRefusesTheWriteAndWarnsWhenAsked) {
    for (bool warn : {true, false}) {
        SCOPED_TRACE(warn ? "warning on" : "warning off");
        Testing::LogCapture log;
        // Assets are fetched by name, so each pass uses its own variable and carries no flags or
        // listeners over. The name also appears in the warning text.
        IntVariable& v = Engine::Assets::Get<IntVariable>(warn ? "lives" : "quietLives");
        v.SetAuthoredValue(3);
        v.SetReadOnly(true);
        v.SetRaiseWarning(warn);
        v.OnEnable();
        Notices<IntVariable> notices(v);

        // SetValue returns the value that holds after the attempt, here the old 3 and not the
        // refused 8.
        EXPECT_EQ(v.SetValue(8), 3);
        v.Value(9);
        EXPECT_EQ(v.Value(), 3);
        EXPECT_EQ(notices.raises, 0);
        const std::string text = "Tried to set value on " + v.Name() + ", but value is readonly!";
        // Both refused writes, through SetValue and through Value, log a line of their own.
        EXPECT_EQ(log.Count(text), warn ? 2 : 0);
    }
}

TEST(BaseVariable, ChangeTestOfEachKind) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    {
        SCOPED_TRACE("float: any difference is a change, a not-a-number always");
        FloatVariable v;
        v.SetAuthoredValue(1.0f);
        v.OnEnable();
        Notices<FloatVariable> n(v);
        v.Value(1.0f);
        EXPECT_EQ(n.raises, 0);
        // The literal rounds to the float directly above 1, the smallest upward step there is,
        // which rules out a tolerance in the comparison.
        v.Value(1.0000001f);
        EXPECT_EQ(n.raises, 1);
        v.Value(nan);
        v.Value(nan);
        // One notice from before plus two: a not-a-number never equals itself, so the repeated
        // write counts again.
        EXPECT_EQ(n.raises, 3);
    }
    {
        SCOPED_TRACE("double: a not-a-number equals a not-a-number");
        DoubleVariable v;
        Notices<DoubleVariable> n(v);
        v.Value(std::nan(""));
        v.Value(std::nan(""));
        EXPECT_EQ(n.raises, 1);
    }
    {
        SCOPED_TRACE("text: by content; absent only equals absent");
        StringVariable v;
        Notices<StringVariable> n(v);
        v.Value(Text{});
        // The variable starts out absent, so writing an absent text changes nothing, while the
        // empty text after it does.
        EXPECT_EQ(n.raises, 0);
        v.Value(Text{""});
        EXPECT_EQ(n.raises, 1);
        v.Value(Text{"abc"});
        // Joined at run time to get a separate string with equal content, so comparing storage
        // instead of text would raise a third notice.
        std::string other = "ab";
        other += "c";
        v.Value(Text{other});
        EXPECT_EQ(n.raises, 2);
        EXPECT_EQ(v.Value(), Text{"abc"});
        EXPECT_EQ(v.ToString(), "abc");
        v.Value(Text{});
        EXPECT_EQ(v.ToString(), "null");
    }
    {
        SCOPED_TRACE("vector: a not-a-number component is always a change; colour: never");
        Vector2Variable vec;
        Notices<Vector2Variable> nv(vec);
        vec.Value({nan, 0.0f});
        vec.Value({nan, 0.0f});
        // The first write differs from the starting value, and the second differs because its
        // first component does not equal itself.
        EXPECT_EQ(nv.raises, 2);
        ColorVariable color;
        Notices<ColorVariable> nc(color);
        color.Value({nan, 0.0f, 0.0f, 1.0f});
        color.Value({nan, 0.0f, 0.0f, 1.0f});
        EXPECT_EQ(nc.raises, 1);
    }
    {
        SCOPED_TRACE("bool never clamps");
        BoolVariable v;
        v.SetIsClamped(true);
        // With both bounds false, any clamping would turn the true written next into false.
        v.SetClampBounds(false, false);
        v.Value(true);
        EXPECT_TRUE(v.Value());
        EXPECT_FALSE(v.Clampable());
    }
}

TEST(BaseVariable, FloatClampSortsNotANumberBelowEveryNumber) {
    FloatVariable v;
    v.SetIsClamped(true);
    v.SetClampBounds(-1.0f, 1.0f);
    // Ordinary comparisons with a not-a-number are false both ways, so a simple range check would
    // let it through. Here it has to land on the minimum.
    v.Value(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(v.Value(), -1.0f);
    // Minimum above the maximum: below the minimum gives the minimum, anything else the maximum.
    v.SetClampBounds(5.0f, 2.0f);
    v.Value(1.0f);
    EXPECT_EQ(v.Value(), 5.0f);
    v.Value(6.0f);
    EXPECT_EQ(v.Value(), 2.0f);
}

TEST(IntVariable, IncAndDecWrapAround) {
    IntVariable v;
    v.Value(std::numeric_limits<int>::max());
    // 2147483647 + 2 - 2^32 = -2147483647. Plain signed overflow is undefined in C++, so the sum
    // must be formed in a way that wraps.
    v.Inc(2);
    EXPECT_EQ(v.Value(), -2147483647);
    v.Value(std::numeric_limits<int>::min());
    v.Dec(1);
    EXPECT_EQ(v.Value(), std::numeric_limits<int>::max());
    EXPECT_EQ(static_cast<int>(v), std::numeric_limits<int>::max());
}

TEST(BaseVariable, WriteFromInsideItsOwnNoticeLeavesTheOuterValue) {
    IntVariable v;
    v.SetAuthoredValue(3);
    v.OnEnable();
    std::vector<int> heard;
    // Limits the callback to one nested write.
    bool nested = false;
    v.AddListener(IntVariable::Callback([&](int x) {
        heard.push_back(x);
        if (x == 5 && !nested) {
            nested = true;
            v.Value(3);
        }
    }));
    v.Value(5);
    // The outer write stores its value last, so the nested 3 is overwritten once the callbacks
    // return.
    EXPECT_EQ(v.Value(), 5);
    // The nested write compared with 3 (the value before the outer write): no change, no notice.
    EXPECT_EQ(heard, (std::vector<int>{5}));
    // The remembered value is the nested one, so writing 3 now is not a change.
    v.Value(3);
    EXPECT_EQ(heard, (std::vector<int>{5}));
    // 4 differs from the remembered 3, so notices resume as usual.
    v.Value(4);
    EXPECT_EQ(heard, (std::vector<int>{5, 4}));
}

TEST(BaseVariable, LoadingFromAssetDataAppliesTheDefaultThroughTheSetter) {
    IntVariable& v = Engine::Assets::Get<IntVariable>("balls");
    int heard = 0;
    // Attached before loading, so the notice raised while the data is applied is heard too.
    v.AddListener(IntVariable::Callback([&](int x) { heard = x; }));
    ASSERT_TRUE(Engine::JsonUtil::FromJson(
        R"({"_value": 2, "_useDefaultValue": true, "_defaultValue": 7, "_isClamped": true,
            "_minClampedValue": 0, "_maxClampedValue": 50})",
        v, "balls"));
    // The default of 7 wins over the stored 2 and lies within 0 to 50, so clamping leaves it
    // alone.
    EXPECT_EQ(v.Value(), 7);
    EXPECT_EQ(heard, 7);
    v.Value(80);
    EXPECT_EQ(v.Value(), 50);

    // A number outside the kind's range is ignored (logged), never converted.
    Testing::LogCapture log;
    IntVariable& w = Engine::Assets::Get<IntVariable>("other");
    // One unusable number does not fail the load: the call still succeeds and the read-only flag
    // is taken over.
    ASSERT_TRUE(Engine::JsonUtil::FromJson(R"({"_value": 1e20, "_readOnly": true})", w, "other"));
    EXPECT_EQ(w.Value(), 0);
    EXPECT_TRUE(w.ReadOnly());
    EXPECT_TRUE(log.Contains("_value"));
}

TEST(SceneVariable, AnswersReadOnlyYetAcceptsWritesUnlessItsFlagIsSet) {
    SceneVariable v;
    // True before any flag is set, so for this kind the answer does not tell whether a write will
    // succeed.
    EXPECT_TRUE(v.ReadOnly());
    auto scene = std::make_shared<SceneInfo>("Gameplay", 1);
    v.Value(scene);
    EXPECT_EQ(v.Value(), scene);
    EXPECT_TRUE(v.Value()->IsSceneInBuildSettings());
    // The explicit flag is what blocks writes: the null below is refused and the earlier scene
    // stays.
    v.SetReadOnly(true);
    v.SetRaiseWarning(false);
    v.Value(nullptr);
    EXPECT_EQ(v.Value(), scene);
}

TEST(BaseVariable, UntypedFace) {
    IntVariable v;
    MorvaneSDK::Variables::BaseVariable<>& untyped = v;
    // The any has to hold exactly an int; any_cast throws when the held type differs, even for
    // types that convert.
    untyped.BaseValue(std::any(12));
    EXPECT_EQ(std::any_cast<int>(untyped.BaseValue()), 12);
    EXPECT_TRUE(untyped.Clampable());
    EXPECT_EQ(untyped.Type(), std::type_index(typeid(int)));
    EXPECT_EQ(v.ToString(), "12");
    EXPECT_EQ(BoolVariable().ToString(), "False");
}

TEST(IntCollection, RemoveTakesTheFirstEqualItem) {
    MorvaneSDK::Collections::IntCollection c;
    c.Add(1);
    c.Add(2);
    c.Add(1);
    EXPECT_TRUE(c.Remove(1));
    // Dropping the first 1 from 1, 2, 1 leaves 2, 1; dropping the last would have left 1, 2.
    EXPECT_EQ(c.ToArray(), (std::vector<int>{2, 1}));
    EXPECT_EQ(c.ToString(), "Collection<int32>(2)");
    EXPECT_EQ(c.IndexOf(7), -1);
    c.Insert(0, 9);
    EXPECT_EQ(c[0], 9);
    EXPECT_TRUE(c.ContainsAny(std::any(2)));
    // The type must match as well as the number: 2.0 is held as a double and so finds no int 2.
    EXPECT_FALSE(c.ContainsAny(std::any(2.0)));
}

}  // namespace
