/*
 * Checks which of its two sources, a constant or a shared variable, a reference reads and writes.
 * Assigning a variable switches the reference to it, and writing with neither in place makes a
 * constant. Listeners are passed on to the variable assigned at that moment, whichever source
 * supplies the value. Copies share the variable but can be pointed elsewhere on their own.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sdk/Runtime/References/BoolReference.h"
#include "sdk/Runtime/References/IntReference.h"
#include "sdk/Runtime/References/StringReference.h"

namespace {

using MorvaneSDK::References::BaseReference;
using MorvaneSDK::References::BoolReference;
using MorvaneSDK::References::IntReference;
using MorvaneSDK::References::StringReference;
using MorvaneSDK::Variables::IntVariable;

// Which of constant and variable a reference reads and writes, by how it was set up. The
// variable holds 10 and the constant (when there is one) 1; each case then writes 7.
TEST(BaseReference, ReadsAndWritesTheConstantOrTheVariableAsSetUp) {
    // Each row builds its reference from the loop's variable and lists the reads expected before
    // and after writing 7. variableAfterWrite shows where the write went: 10 means the variable
    // was left alone, 7 means it was written through.
    struct Case {
        const char* what;
        std::function<IntReference(IntVariable&)> make;
        int read;
        int variableAfterWrite;
        int readAfterWrite;
        bool definedAfterWrite;
    };
    const std::vector<Case> cases = {
        {"constant only", [](IntVariable&) { return IntReference(1); }, 1, 10, 7, true},
        {"variable assigned after the constant takes over",
         [](IntVariable& v) {
             IntReference r(1);
             // Assigning the variable ends constant mode, so the read gives 10 and not the earlier
             // 1, and the write of 7 lands in the variable.
             r.Variable(&v);
             return r;
         },
         10, 7, 7, true},
        {"neither: writing turns it into a constant", [](IntVariable&) { return IntReference(); }, 0, 10, 7, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        IntVariable variable;
        variable.Value(10);
        IntReference ref = k.make(variable);
        EXPECT_EQ(ref.Value(), k.read);
        // With neither source the read above gives 0, and this write creates a constant, so the
        // value counts as defined afterwards.
        ref.Value(7);
        EXPECT_EQ(variable.Value(), k.variableAfterWrite);
        EXPECT_EQ(ref.Value(), k.readAfterWrite);
        EXPECT_EQ(ref.IsValueDefined(), k.definedAfterWrite);
    }
}

TEST(BaseReference, ConstantModeWithAVariableKeepsTheVariableUntouched) {
    IntVariable variable;
    variable.Value(10);
    // Assigning through Variable() clears the constant flag, so set the fields as loaded data would.
    struct Loaded : IntReference {
        // Setting the field directly leaves the constant flag from IntReference(1) on, a state
        // that Variable() can't produce.
        explicit Loaded(IntVariable* v) : IntReference(1) { _variable = v; }
    } loaded(&variable);
    EXPECT_TRUE(loaded.UseConstant());
    EXPECT_EQ(loaded.Value(), 1);
    loaded.Value(5);
    EXPECT_EQ(loaded.Value(), 5);
    EXPECT_EQ(variable.Value(), 10);

    // Listeners still register on the variable.
    int heard = 0;
    // In constant mode a listener hears the variable, not the value the reference returns: writing
    // 11 notifies it while loaded still reads 5.
    loaded.AddListener(Engine::Action([&] { ++heard; }));
    variable.Value(11);
    EXPECT_EQ(heard, 1);
}

TEST(BaseReference, WriteThroughAReadOnlyVariableIsRefused) {
    IntVariable variable;
    variable.SetAuthoredValue(4);
    variable.SetReadOnly(true);
    variable.SetRaiseWarning(false);
    variable.OnEnable();
    IntReference ref;
    ref.Variable(&variable);
    // The variable refuses the 9, and the reference must not fall back to a constant of its own,
    // so both still read 4.
    ref.Value(9);
    EXPECT_EQ(variable.Value(), 4);
    EXPECT_EQ(ref.Value(), 4);
}

TEST(BaseReference, CreateCopyIsShallowAndOfTheSameKind) {
    IntVariable variable;
    variable.Value(3);
    IntReference ref;
    ref.Variable(&variable);
    std::unique_ptr<BaseReference<>> copy = ref.CreateCopy();
    // CreateCopy returns the base type, so the cast proves that the copy is still an IntReference.
    auto* typed = dynamic_cast<IntReference*>(copy.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->Variable(), &variable);
    typed->Value(8);
    EXPECT_EQ(ref.Value(), 8);  // seen through the shared variable
    // Clears the pointer in the copy only. The copy has no constant either, so its value becomes
    // undefined while ref keeps the variable.
    typed->Variable(nullptr);
    EXPECT_EQ(ref.Variable(), &variable);
    EXPECT_FALSE(typed->IsValueDefined());
}

TEST(BaseReference, ListenersWithoutAVariableAreNotRemembered) {
    IntVariable variable;
    IntReference ref;
    int heard = 0;
    const Engine::Action listener([&] { ++heard; });
    // With no variable assigned there is nowhere to register, and the listener is dropped, not
    // kept for later. Of the writes 1, 2 and 3 only the 2 is heard, because it falls between the
    // second AddListener and RemoveListener.
    ref.AddListener(listener);
    ref.Variable(&variable);
    variable.Value(1);
    EXPECT_EQ(heard, 0);

    ref.AddListener(listener);
    variable.Value(2);
    ref.RemoveListener(listener);
    variable.Value(3);
    EXPECT_EQ(heard, 1);
}

TEST(BaseReference, TextOfTheEffectiveValue) {
    EXPECT_EQ(BoolReference(true).ToString(), "True");
    EXPECT_EQ(IntReference(-5).ToString(), "-5");
    // A missing text prints as the word null, which keeps it apart from an empty text.
    EXPECT_EQ(StringReference(std::optional<std::string>{}).ToString(), "null");
    EXPECT_EQ(StringReference(std::string("hi")).ToString(), "hi");
}

}  // namespace
