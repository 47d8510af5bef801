/*
 * Checks the types that tell others about a change: RefCounter, used directly and through its
 * provider asset, ReactiveProperty, and the WaitCondition a routine can await. The first two
 * differ in how they walk their listeners. RefCounter calls them last to first and skips one
 * removed during the walk, while ReactiveProperty calls them in subscription order and finishes a
 * notice with the subscribers it began with. The tests record calls in a journal or a counter and
 * compare it after each change.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/routines/Routine.h"
#include "sdk/Runtime/ReactiveProperty/ReactiveProperty.h"
#include "sdk/Runtime/Utils/CustomYieldInstructions/WaitCondition.h"
#include "sdk/Runtime/Utils/RefCounter.h"
#include "sdk/Runtime/Utils/RefCounterProvider.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using MorvaneSDK::Actions::ReactiveProperty::IReactiveProperty;
using MorvaneSDK::Actions::ReactiveProperty::ReactiveProperty;
using MorvaneSDK::Utils::RefCounter;

// A script of holds: "+a" acquires for a, "-a" releases a, "reset" drops all; after each step,
// whether the listeners were notified and the log line that step wrote.
TEST(RefCounter, NotifiesOnlyWhenTheCountPassesBetweenEmptyAndNotEmpty) {
    struct Step {
        std::string op;
        bool notified;
        std::string line;
    };
    // "Refs left" counts one owner's holds, while a notice depends on all owners together. After
    // the second "-a", a is at 0 but b still holds 1, so the notice comes only with "-b".
    // Releasing the unknown x changes nothing. A reset empties the counter without a notice, and
    // the "+c" after it notifies again as a first hold.
    const std::vector<Step> script = {
        {"+a", true, "[acquire] Owner: a. Refs left: 1"},
        {"+a", false, "[acquire] Owner: a. Refs left: 2"},
        {"+b", false, "[acquire] Owner: b. Refs left: 1"},
        {"-a", false, "[release] Owner: a. Refs left: 1"},
        {"-x", false, "[release] Owner x not found."},
        {"-a", false, "[release] Owner: a. Refs left: 0"},
        {"-b", true, "[release] Owner: b. Refs left: 0"},
        {"+c", true, "[acquire] Owner: c. Refs left: 1"},
        {"reset", false, "[reset] All references have been cleared."},
        {"+c", true, "[acquire] Owner: c. Refs left: 1"},
    };
    RefCounter counter;
    int notices = 0;
    counter.AddListener(Engine::Action([&] { ++notices; }));
    for (const Step& step : script) {
        SCOPED_TRACE(step.op);
        // A new capture for each step, so the single line expected below is the one this step
        // wrote.
        Testing::LogCapture log;
        const int before = notices;
        if (step.op == "reset")
            counter.ResetReferences();
        else
            counter.Apply(step.op.substr(1), step.op[0] == '+');
        EXPECT_EQ(notices - before, step.notified ? 1 : 0);
        // Must stop the test on a mismatch, because the next line reads the first element.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].second, step.line);
    }
    // The script ends with c still holding.
    EXPECT_TRUE(counter.NotEmpty());
}

TEST(RefCounter, ListenersRunLastToFirstAndMayRemoveEachOther) {
    MorvaneSDK::Utils::RefCounterProvider& provider =
        Engine::Assets::Get<MorvaneSDK::Utils::RefCounterProvider>("holds");
    std::vector<std::string> journal;
    const Engine::Action x([&] { journal.push_back("x"); });
    // Declared empty first because z captures it by reference; z sees the action assigned below,
    // and that must happen before y is added.
    Engine::Action y;
    const Engine::Action z([&] {
        journal.push_back("z");
        provider.RemoveListener(y);  // not yet called: skipped
    });
    y = Engine::Action([&] { journal.push_back("y"); });
    provider.AddListener(x);
    provider.AddListener(x);  // duplicates allowed
    provider.AddListener(y);
    provider.AddListener(z);
    // The list is x, x, y, z and is walked from the end: z runs and removes y, then both x entries
    // run.
    provider.Acquire("a");
    EXPECT_EQ(journal, (std::vector<std::string>{"z", "x", "x"}));
    provider.RemoveListener(x);  // the first equal one only
    journal.clear();
    // One x and z are left. z asks to remove y again, which is no longer listed, and that has no
    // effect.
    provider.Release("a");
    EXPECT_EQ(journal, (std::vector<std::string>{"z", "x"}));
    EXPECT_TRUE(provider.IsEmpty());
}

TEST(ReactiveProperty, NotifiesChangesInSubscriptionOrderAndRefusesASecondSubscription) {
    ReactiveProperty<int> property(3);
    IReactiveProperty<int>& face = property;
    std::vector<std::string> journal;
    // Both subscribers are kept as objects because the duplicate check and Unsubscribe have to
    // recognise the same one again.
    const IReactiveProperty<int>::Subscriber first([&](int v) { journal.push_back("first:" + std::to_string(v)); });
    const IReactiveProperty<int>::Subscriber second([&](int v) { journal.push_back("second:" + std::to_string(v)); });

    face.Subscribe(first, true);  // called at once with the current value
    face.Subscribe(second, false);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:3"}));

    Testing::LogCapture log;
    face.Subscribe(first, true);
    EXPECT_EQ(log.Count("Can not subscribe same subscriber twice"), 1);
    EXPECT_EQ(journal.size(), 1u);  // nor called

    journal.clear();
    // Writing the value already held is not a change and raises no notice.
    property.Value(3);
    EXPECT_TRUE(journal.empty());
    property.Value(8);
    EXPECT_EQ(journal, (std::vector<std::string>{"first:8", "second:8"}));

    face.Unsubscribe(first);
    journal.clear();
    property.Value(9);
    EXPECT_EQ(journal, (std::vector<std::string>{"second:9"}));
    EXPECT_EQ(face.Value(), 9);
}

TEST(ReactiveProperty, SubscriberThatUnsubscribesAnotherDuringANoticeKeepsThatNotice) {
    ReactiveProperty<std::string> property;
    IReactiveProperty<std::string>& face = property;
    std::vector<std::string> journal;
    // Declared before first so that first can capture it by reference; it gets its body below,
    // before any notice is raised.
    IReactiveProperty<std::string>::Subscriber second;
    const IReactiveProperty<std::string>::Subscriber first([&](std::string v) {
        journal.push_back("first:" + v);
        face.Unsubscribe(second);
    });
    second = IReactiveProperty<std::string>::Subscriber([&](std::string v) { journal.push_back("second:" + v); });
    face.Subscribe(first, false);
    face.Subscribe(second, false);
    // This notice began with both subscribers, so second still hears "a" although first has just
    // unsubscribed it. The removal shows from "b" on.
    property.Value("a");
    property.Value("b");
    EXPECT_EQ(journal, (std::vector<std::string>{"first:a", "second:a", "first:b"}));
}

// A component whose routine stops at a WaitCondition. The test opens the gate through ready,
// completed counts runs of the completion action, and resumed shows that the code after the
// co_await was reached.
class Waiter : public Engine::Component {
public:
    bool ready = false;
    int completed = 0;
    bool resumed = false;
    Engine::Routine Wait() {
        // The condition is a local of the routine, so it lives as long as the wait does. Both
        // lambdas capture this, so the component must outlive the routine.
        MorvaneSDK::Utils::CustomYieldInstructions::WaitCondition wait{[this] { return ready; },
                                                                       Engine::Action([this] { ++completed; })};
        co_await wait;
        resumed = true;
    }
};

TEST(WaitCondition, HoldsTheRoutineUntilThePredicateHoldsThenCompletesOnce) {
    Testing::EngineHarness engine;
    Waiter& waiter = engine.Scene().CreateObject("waiter").AddComponent<Waiter>();
    waiter.StartRoutine(waiter.Wait());
    engine.StepFrames(3);
    EXPECT_FALSE(waiter.resumed);
    EXPECT_EQ(waiter.completed, 0);
    waiter.ready = true;
    engine.Step();
    EXPECT_TRUE(waiter.resumed);
    // Extra frames after the resume would expose a completion action that runs again.
    engine.StepFrames(2);
    EXPECT_EQ(waiter.completed, 1);

    // The completion action may be left out, and a predicate that already holds means no waiting
    // at all.
    const MorvaneSDK::Utils::CustomYieldInstructions::WaitCondition already{[] { return true; }};
    EXPECT_FALSE(already.keepWaiting());
}

}  // namespace
