/*
 * Checks how a relay object passes engine notices on to plain objects and subscribers, and how
 * delayed actions are timed. Each test builds the harness and kit state first, and the relay tests
 * then call CheckInstance so that the relay exists before anything subscribes. Notices arrive as
 * the engine steps, except that a listener created after the relay has started gets its Start at
 * once.
 */
#include <gtest/gtest.h>

#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::MonoBehaviourEvents;

struct Listener : OvKit::MonoBehavoiurObjectless {
    // Init may call Start straight away. Calling it from this constructor's body means the
    // override is reached and the counters are already set to zero; from a base constructor
    // neither would hold.
    Listener() { Init(); }
    // A test may have called Dispose already, so it has to tolerate a second call.
    ~Listener() override { Dispose(); }
    int starts = 0, updates = 0;
    void Start() override { ++starts; }
    void Update() override { ++updates; }
};

TEST(MonoBehaviourEvents, ObjectlessGetsStartFromTheRelayOrAtOnceWhenItHasStarted) {
    Testing::EngineHarness engine;
    Testing::KitState kit;
    MonoBehaviourEvents::CheckInstance();
    Listener before;
    EXPECT_EQ(before.starts, 0);
    engine.Step();
    EXPECT_EQ(before.starts, 1);
    EXPECT_EQ(before.updates, 1);
    Listener after;
    EXPECT_EQ(after.starts, 1) << "the relay had started";
    before.Dispose();
    engine.Step();
    EXPECT_EQ(before.updates, 1);
}

TEST(MonoBehaviourEvents, SubscriptionsDuringANoticeCountFromTheNextOne) {
    Testing::EngineHarness engine;
    Testing::KitState kit;
    MonoBehaviourEvents::CheckInstance();
    std::vector<std::string> calls;
    Engine::Action late = [&] { calls.push_back("late"); };
    // Kept in a variable so that the same action can be handed to Remove later.
    Engine::Action adder = [&] {
        calls.push_back("adder");
        MonoBehaviourEvents::OnUpdateEvent().Add(late);
    };
    MonoBehaviourEvents::OnUpdateEvent().Add(adder);
    engine.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    // Without this, the second step would run the adder again, adding another entry and another
    // subscription.
    MonoBehaviourEvents::OnUpdateEvent().Remove(adder);
    engine.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "late"}));
}

TEST(MonoBehaviourEvents, AFailingSubscriberEndsThatNoticeAndIsLogged) {
    Testing::EngineHarness engine;
    Testing::KitState kit;
    MonoBehaviourEvents::CheckInstance();
    int after = 0;
    MonoBehaviourEvents::OnUpdateEvent().Add([] { throw std::runtime_error("subscriber failed"); });
    // Subscribed after the failing one, so it shows that the exception ends the whole notice and
    // not just one call.
    MonoBehaviourEvents::OnUpdateEvent().Add([&] { ++after; });
    Testing::LogCapture log;
    engine.Step();
    EXPECT_EQ(after, 0);
    EXPECT_TRUE(log.Contains("subscriber failed"));
}

TEST(Coroutines, DelayedActionsRunNextFrameOrAfterGameSeconds) {
    Testing::EngineHarness engine;
    Testing::KitState kit;
    std::vector<std::string> ran;
    OvKit::Coroutines::ActionDelayed([&] { ran.push_back("plain"); });
    OvKit::Coroutines::ActionDelayed([&] { ran.push_back("zero"); }, 0.0f);
    // Zero and negative delays behave like no delay: they run on the next frame, in the order they
    // were queued.
    OvKit::Coroutines::ActionDelayed([&] { ran.push_back("negative"); }, -1.0f);
    OvKit::Coroutines::ActionDelayed([&] { ran.push_back("two"); }, 2.0f);
    EXPECT_TRUE(ran.empty()) << "never in the frame of the call";
    engine.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"plain", "zero", "negative"}));
    Engine::Time::SetTimeScale(0.0f);
    engine.StepSeconds(5.0);
    EXPECT_EQ(ran.size(), 3u) << "game time stood still";
    Engine::Time::SetTimeScale(1.0f);
    // The stopped 5 s did not count toward the delay, so the 2 s action needs this running time to
    // fall due.
    engine.StepSeconds(2.1);
    EXPECT_EQ(ran.back(), "two");
}

}  // namespace
