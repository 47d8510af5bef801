/*
 * Pins down how game events notify their receivers. An event keeps four registration lists:
 * listener objects and plain callbacks, each with and without a value. A raise walks one list
 * after another, from the last entry to the first, and the tests read the resulting order from a
 * journal of names. Several tests are tables of cases whose lambdas add, remove or connect a
 * receiver, so that the same checks run against different lists. The harder ones change the event
 * during a raise, let hashes collide, or let a connection outlive its event.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Asset.h"
#include "engine/core/ScopedConnection.h"
#include "sdk/Runtime/Events/GameEvents/BoolGameEvent.h"
#include "sdk/Runtime/Events/GameEvents/BoolGameEventTrigger.h"
#include "sdk/Runtime/Events/GameEvents/GameEvent.h"
#include "sdk/Runtime/Events/GameEvents/IntGameEvent.h"
#include "sdk/Runtime/Events/GameEvents/StackTraceEntry.h"
#include "sdk/Runtime/Events/GameEvents/StringGameEvent.h"
#include "tests/support/EngineHarness.h"

namespace {

using MorvaneSDK::Events::Game_Events::BoolGameEvent;
using MorvaneSDK::Events::Game_Events::GameEvent;
using MorvaneSDK::Events::Game_Events::GameEventBase;
using MorvaneSDK::Events::Game_Events::IntGameEvent;
using MorvaneSDK::Events::Game_Events::StackTraceEntry;
using MorvaneSDK::Events::Listeners::IGameEventListener;

using Journal = std::vector<std::string>;

// A listener object that writes its name (and the value, when typed) to a journal and then runs
// an optional action, so a case can change the event from inside a notification.
class Probe : public IGameEventListener<>, public IGameEventListener<int> {
public:
    Probe(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}
    void OnEventRaised() override {
        journal_.push_back(name_);
        // The name is written first, so whatever the action causes appears after it in the
        // journal.
        if (onRaised) onRaised();
    }
    void OnEventRaised(int value) override { journal_.push_back(name_ + "(" + std::to_string(value) + ")"); }
    // A probe is both kinds of listener, so passing it directly to a typed event would fit two
    // AddListener overloads; these two methods pick the interface.
    IGameEventListener<>* Untyped() { return this; }
    IGameEventListener<int>* Typed() { return this; }

    std::function<void()> onRaised;

private:
    std::string name_;
    Journal& journal_;
};

// A plain-callback target: callbacks bound to its method compare equal, as the system relies on.
const char kHit = 0;  // identity key of the typed counter callback

class Counter {
public:
    void Hit() { ++hits; }
    int hits = 0;
};

TEST(GameEventBase, NotifiesListenerObjectsThenCallbacksEachFromLastToFirst) {
    Journal journal;
    GameEvent ev;
    Probe a{"A", journal}, b{"B", journal}, c{"C", journal};
    ev.AddListener(a.Untyped());
    ev.AddListener(b.Untyped());
    ev.AddListener(c.Untyped());
    ev.AddListener(Engine::Action([&] { journal.push_back("X"); }));
    ev.AddListener(Engine::Action([&] { journal.push_back("Y"); }));

    // The callbacks were added last but are not heard first: the listener objects are finished
    // before the callback list starts.
    ev.Raise();
    EXPECT_EQ(journal, (Journal{"C", "B", "A", "Y", "X"}));

    GameEvent empty;
    empty.Raise();  // nobody registered: nothing happens
}

TEST(GameEventBase, TypedRaiseOrderAndUntypedRaiseReachOnlyUntypedReceivers) {
    Journal journal;
    IntGameEvent ev;
    Probe p{"P", journal}, q{"Q", journal};
    ev.AddListener(p.Typed());
    ev.AddListener(q.Untyped());
    ev.AddListener(IntGameEvent::Callback([&](int v) { journal.push_back("R(" + std::to_string(v) + ")"); }));
    ev.AddListener(Engine::Action([&] { journal.push_back("S"); }));

    // A typed raise goes through the lists in a fixed order: typed objects, untyped objects, typed
    // callbacks, untyped callbacks. The untyped receivers hear it too, just without the 4.
    ev.Raise(4);
    EXPECT_EQ(journal, (Journal{"P(4)", "Q", "R(4)", "S"}));

    journal.clear();
    ev.Raise();
    EXPECT_EQ(journal, (Journal{"Q", "S"}));

    // RemoveAll empties only the untyped lists.
    journal.clear();
    ev.RemoveAll();
    ev.Raise();
    EXPECT_TRUE(journal.empty());
    ev.Raise(9);
    EXPECT_EQ(journal, (Journal{"P(9)", "R(9)"}));
    EXPECT_EQ(ev.ToString(), "GameEventBase<int32>");
}

// Each of the four registration lists ignores a second equal entry and one removal empties it.
TEST(GameEventBase, EveryListIgnoresDuplicatesAndOneRemovalSuffices) {
    struct Case {
        const char* list;
        std::function<void(IntGameEvent&, Counter&, Probe&)> add;
        std::function<void(IntGameEvent&, Counter&, Probe&)> remove;
    };
    const std::vector<Case> cases = {
        {"listener objects", [](auto& ev, auto&, auto& p) { ev.AddListener(p.Untyped()); },
         [](auto& ev, auto&, auto& p) { ev.RemoveListener(p.Untyped()); }},
        {"typed listener objects", [](auto& ev, auto&, auto& p) { ev.AddListener(p.Typed()); },
         [](auto& ev, auto&, auto& p) { ev.RemoveListener(p.Typed()); }},
        {"plain callbacks", [](auto& ev, auto& c, auto&) { ev.AddListener(Engine::Action::Bind<&Counter::Hit>(&c)); },
         [](auto& ev, auto& c, auto&) { ev.RemoveListener(Engine::Action::Bind<&Counter::Hit>(&c)); }},
        {"typed callbacks",
         [](auto& ev, auto& c, auto&) {
             // Hit takes no argument, so a lambda wraps it for the typed list. Target &c and key
             // kHit give the wrapper its identity, so the one built later for removal compares
             // equal.
             ev.AddListener(IntGameEvent::Callback::WithIdentity(&c, &kHit, [&c](int) { c.Hit(); }));
         },
         [](auto& ev, auto& c, auto&) {
             ev.RemoveListener(IntGameEvent::Callback::WithIdentity(&c, &kHit, [&c](int) { c.Hit(); }));
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.list);
        Journal journal;
        IntGameEvent ev;
        Counter counter;
        Probe probe{"p", journal};
        k.add(ev, counter, probe);
        k.add(ev, counter, probe);
        ev.Raise(1);
        // A case records its notification in either the counter or the journal, so the sum counts
        // notifications: 1 shows that the second add was ignored, 2 would mean a double entry.
        EXPECT_EQ(counter.hits + static_cast<int>(journal.size()), 1);

        k.remove(ev, counter, probe);
        counter.hits = 0;
        journal.clear();
        ev.Raise(1);
        EXPECT_EQ(counter.hits + static_cast<int>(journal.size()), 0);

        k.remove(ev, counter, probe);  // not registered: a silent no-op
    }
}

// Two distinct callbacks (different targets and keys) whose identity hashes are equal: each is
// registered, each hears the event, and removing one leaves the other.
TEST(GameEventBase, CallbacksWhoseHashesCollideAreBothRegistered) {
    // Only the addresses in these arrays matter, as distinct targets and keys; their contents are
    // not read.
    static const char keys[2] = {};
    static const char targets[2] = {};
    // The formula relies on the hash being target times 31, xor key. With targets at 100 and 101
    // and the first key at 200, the first hash is 3100 ^ 200 = 3284. The second key becomes 3284 ^
    // 3131 = 239, since 3131 ^ 239 is 3284 again. The result serves as an identity and is not
    // dereferenced.
    const auto bits = [](const void* p) { return reinterpret_cast<std::uintptr_t>(p); };
    // The second key is chosen so that both (target, key) pairs hash alike.
    const void* secondKey = reinterpret_cast<const void*>(bits(&targets[0]) * 31u ^ bits(&keys[0]) ^
                                                          bits(&targets[1]) * 31u);
    struct Case {
        const char* list;
        std::function<void(IntGameEvent&, int target, const void* key, std::vector<int>& heard)> add;
        std::function<void(IntGameEvent&, int target, const void* key)> remove;
    };
    const std::vector<Case> cases = {
        {"plain callbacks",
         [&](IntGameEvent& ev, int t, const void* key, std::vector<int>& heard) {
             ev.AddListener(Engine::Action::WithIdentity(&targets[t], key, [&heard, t] { heard.push_back(t); }));
         },
         [&](IntGameEvent& ev, int t, const void* key) {
             // An empty body is enough to remove the callback, since equality goes by target and
             // key and not by the code to run.
             ev.RemoveListener(Engine::Action::WithIdentity(&targets[t], key, [] {}));
         }},
        {"typed callbacks",
         [&](IntGameEvent& ev, int t, const void* key, std::vector<int>& heard) {
             ev.AddListener(IntGameEvent::Callback::WithIdentity(&targets[t], key, [&heard, t](int) { heard.push_back(t); }));
         },
         [&](IntGameEvent& ev, int t, const void* key) {
             ev.RemoveListener(IntGameEvent::Callback::WithIdentity(&targets[t], key, [](int) {}));
         }},
    };
    // A change to the engine's hash formula shows up here first; the computation of the second key
    // then has to follow it.
    ASSERT_EQ(Engine::Action::WithIdentity(&targets[0], &keys[0], [] {}).IdentityHash(),
              Engine::Action::WithIdentity(&targets[1], secondKey, [] {}).IdentityHash())
        << "the two identities must collide for this test to mean anything";
    for (const Case& k : cases) {
        SCOPED_TRACE(k.list);
        IntGameEvent ev;
        std::vector<int> heard;
        k.add(ev, 0, &keys[0], heard);
        k.add(ev, 1, secondKey, heard);
        k.add(ev, 1, secondKey, heard);  // a true duplicate
        ev.Raise(1);
        // Callback 1 was registered later and is heard first. It appears once, so the true
        // duplicate is caught although 0 and 1 are kept apart despite their equal hashes.
        EXPECT_EQ(heard, (std::vector<int>{1, 0}));

        k.remove(ev, 0, &keys[0]);
        heard.clear();
        ev.Raise(1);
        EXPECT_EQ(heard, (std::vector<int>{1}));
    }
}

TEST(GameEventBase, ConnectionsRemoveTheirCallbackWhenTheyGoAndOutliveTheEventSafely) {
    struct Case {
        const char* list;
        std::function<Engine::ScopedConnection(IntGameEvent&, Counter&)> connect;
    };
    const std::vector<Case> cases = {
        {"plain callbacks", [](auto& ev, auto& c) { return ev.Connect(Engine::Action::Bind<&Counter::Hit>(&c)); }},
        {"typed callbacks",
         [](auto& ev, auto& c) {
             return ev.Connect(IntGameEvent::Callback::WithIdentity(&c, &kHit, [&c](int) { c.Hit(); }));
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.list);
        auto ev = std::make_unique<IntGameEvent>();
        Counter counter;
        {
            // The connection owns the registration: at the end of this block it removes the
            // callback, so the raise after it leaves hits at 1.
            Engine::ScopedConnection connection = k.connect(*ev, counter);
            ev->Raise(1);
            EXPECT_EQ(counter.hits, 1);
        }
        ev->Raise(1);
        EXPECT_EQ(counter.hits, 1);

        // Here the event goes first. The connection reports itself disconnected and is destroyed
        // only at the end of the loop body, when the event no longer exists.
        Engine::ScopedConnection outliving = k.connect(*ev, counter);
        ev.reset();
        EXPECT_FALSE(outliving.Connected());
    }
}

// Listener objects A, B, C (C hears first); one of them changes the event while being notified.
TEST(GameEventBase, ChangesFromInsideARaiseKeepTheWalkCorrect) {
    // One change made from inside a notification, with the journals it should give. The raise
    // during which the actor acts gives first; a plain raise afterwards gives second and shows
    // what is registered in the end.
    struct Case {
        const char* what;
        char actor;  // which listener acts, once
        std::function<void(GameEvent&, Probe& a, Probe& b, Probe& c, Probe& d, Journal&)> act;
        Journal first;
        Journal second;
    };
    // The walk goes from C down to A and then to the callback x. A removal must neither skip nor
    // repeat a neighbour, and an entry removed before its turn is not heard. A nested raise runs
    // to its end inside B: after the outer C, B come C, B, A, x, and then the outer raise goes on
    // with A, x.
    const std::vector<Case> cases = {
        {"removes itself",
         'B',
         [](auto& ev, auto&, auto& b, auto&, auto&, auto&) { ev.RemoveListener(b.Untyped()); },
         {"C", "B", "A", "x"},
         {"C", "A", "x"}},
        {"removes one already notified",
         'B',
         [](auto& ev, auto&, auto&, auto& c, auto&, auto&) { ev.RemoveListener(c.Untyped()); },
         {"C", "B", "A", "x"},
         {"B", "A", "x"}},
        {"removes one not yet notified",
         'C',
         [](auto& ev, auto& a, auto&, auto&, auto&, auto&) { ev.RemoveListener(a.Untyped()); },
         {"C", "B", "x"},
         {"C", "B", "x"}},
        {"removes two, itself and a later one",
         'B',
         [](auto& ev, auto& a, auto& b, auto&, auto&, auto&) {
             // The current entry and the one still to come both disappear, so the walk has to cope
             // with the shortened list and go on to the callbacks.
             ev.RemoveListener(b.Untyped());
             ev.RemoveListener(a.Untyped());
         },
         {"C", "B", "x"},
         {"C", "x"}},
        {"adds a listener object",
         'B',
         [](auto& ev, auto&, auto&, auto&, auto& d, auto&) { ev.AddListener(d.Untyped()); },
         {"C", "B", "A", "x"},
         {"D", "C", "B", "A", "x"}},
        {"adds a callback, heard in this raise",
         'A',
         [](auto& ev, auto&, auto&, auto&, auto&, Journal& j) {
             // A is the last listener object notified, and the callback list has not been started
             // yet, so y is heard in this raise, and before x. A listener object added by B, in
             // contrast, lands behind the walk's position and waits for the next raise.
             ev.AddListener(Engine::Action([&j] { j.push_back("y"); }));
         },
         {"C", "B", "A", "y", "x"},
         {"C", "B", "A", "y", "x"}},
        {"removes everything",
         'B',
         [](auto& ev, auto&, auto&, auto&, auto&, auto&) { ev.RemoveAll(); },
         {"C", "B"},
         {}},
        {"raises again",
         'B',
         [](auto& ev, auto&, auto&, auto&, auto&, auto&) { ev.Raise(); },
         {"C", "B", "C", "B", "A", "x", "A", "x"},
         {"C", "B", "A", "x"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Journal journal;
        GameEvent ev;
        Probe a{"A", journal}, b{"B", journal}, c{"C", journal}, d{"D", journal};
        ev.AddListener(a.Untyped());
        ev.AddListener(b.Untyped());
        ev.AddListener(c.Untyped());
        ev.AddListener(Engine::Action([&journal] { journal.push_back("x"); }));
        Probe& actor = k.actor == 'A' ? a : (k.actor == 'B' ? b : c);
        bool done = false;
        actor.onRaised = [&] {
            // Without this guard the nested raise would reach B again and never end, and the
            // second raise would repeat the change. The flag is set before the action because the
            // nested raise comes back here while the action is still running.
            if (done) return;
            done = true;
            k.act(ev, a, b, c, d, journal);
        };

        ev.Raise();
        EXPECT_EQ(journal, k.first);
        journal.clear();
        ev.Raise();
        EXPECT_EQ(journal, k.second);
    }
}

TEST(GameEventBase, CallbackThatRemovesItselfStaysCallableAndIsGoneNextRaise) {
    GameEvent ev;
    int calls = 0;
    // Declared before it is assigned, so that the lambda can capture it by reference and remove
    // the callback it belongs to.
    Engine::Action self;
    self = Engine::Action::WithIdentity(&calls, &kHit, [&] {
        ++calls;
        // The entry goes while its own code is running, so the event has to keep that code alive
        // until it returns.
        ev.RemoveListener(self);
        // Growing the list while this callback runs must not disturb it.
        for (int i = 0; i < 32; ++i) ev.AddListener(Engine::Action([] {}));
    });
    ev.AddListener(self);
    ev.Raise();
    ev.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(GameEventBase, AssetsAreMadeOnceByName) {
    GameEvent& a = Engine::Assets::Get<GameEvent>("gameOver");
    GameEvent& b = Engine::Assets::Get<GameEvent>("gameOver");
    // The addresses are equal, not just the contents: whoever asks for this name shares one event
    // and its listeners.
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.Name(), "gameOver");
}

TEST(BoolGameEventTrigger, RaiseFalseReachesTypedAndUntypedReceivers) {
    Testing::EngineHarness engine;
    BoolGameEvent& ev = Engine::Assets::Get<BoolGameEvent>("flag");
    Journal journal;
    ev.AddListener(BoolGameEvent::Callback([&](bool v) { journal.push_back(v ? "true" : "false"); }));
    ev.AddListener(Engine::Action([&] { journal.push_back("untyped"); }));
    auto& trigger = engine.Scene().CreateObject("trigger").AddComponent<MorvaneSDK::BoolGameEventTrigger>();
    trigger.ev = &ev;

    trigger.RaiseFalse();
    trigger.RaiseTrue();
    // The value false is passed on and is not a condition for raising, so both receivers hear it,
    // the typed one first.
    EXPECT_EQ(journal, (Journal{"false", "untyped", "true", "untyped"}));
}

TEST(StackTraceEntry, FormatsWithAndWithoutAValue) {
    // An empty optional still gets the brackets, with null inside; the one-argument constructor
    // below prints none.
    const StackTraceEntry absent("at here", std::optional<std::string>{});
    EXPECT_EQ(absent.ToString(), "0   [null] at here");
    const StackTraceEntry number("at there", 42);
    EXPECT_EQ(static_cast<std::string>(number), "0   [42] at there");
    const StackTraceEntry plain("stack");
    EXPECT_EQ(plain.ToString(), "0 stack");
    EXPECT_FALSE(plain.ConstructedWithValue());

    // A copy keeps the id, which is also the hash code.
    const StackTraceEntry copy = number;
    EXPECT_EQ(copy, number);
    EXPECT_EQ(copy.GetHashCode(), number.Id());
    // An event asset keeps no entries.
    MorvaneSDK::Events::Game_Events::StringGameEvent ev;
    ev.Raise(std::string("x"));
    EXPECT_TRUE(ev.StackTraces().empty());
}

}  // namespace
