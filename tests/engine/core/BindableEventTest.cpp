/*
 * Pins down the order, removal and lifetime rules of an event that calls a list of callbacks.
 * Callbacks come in two groups, persistent ones and ones added at run time, and a connection
 * object can own one run-time entry and take it out when it goes. The callbacks mostly write to a
 * shared log or counter, which is compared after an Invoke. An Invoke works from the entries
 * present when it began, which decides what changes made inside a callback do.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/BindableEvent.h"
#include "engine/core/Delegate.h"
#include "engine/core/ScopedConnection.h"

namespace {

using Engine::BindableEvent;

struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void Call() { log->push_back(name); }
    void CallWith(int v) { log->push_back(name + std::to_string(v)); }
};

using Action = Engine::Action;
using IntCallback = BindableEvent<int>::Callback;

// The adds alternate between the two groups: c, a, d, b go in, and a, b, c, d come out, as the
// persistent group runs first.
TEST(BindableEvent, InvokesBoundEntriesFirstThenRuntimeEntriesEachInOrderAdded) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"}, c{&log, "c"}, d{&log, "d"};
    BindableEvent<> e;
    e.AddListener(Action::Bind<&Recorder::Call>(&c));
    e.AddPersistentListener(Action::Bind<&Recorder::Call>(&a));
    e.AddListener(Action::Bind<&Recorder::Call>(&d));
    e.AddPersistentListener(Action::Bind<&Recorder::Call>(&b));
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(BindableEvent, OneArgumentListPassesTheValueAndBindsFixedCalls) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, fixed{&log, "fixed"}, r{&log, "r"};
    BindableEvent<int> e;
    e.AddPersistentListener(IntCallback::Bind<&Recorder::CallWith>(&a));
    // A callback without parameters can be added to an event with one. The 7 is dropped for it, so
    // it logs its bare name while the others log a7 and r7.
    e.AddPersistentListener(Action::Bind<&Recorder::Call>(&fixed));
    e.AddListener(IntCallback::Bind<&Recorder::CallWith>(&r));
    e.Invoke(7);
    EXPECT_EQ(log, (std::vector<std::string>{"a7", "fixed", "r7"}));
}

TEST(BindableEvent, DuplicatesAreKeptAndRemoveTakesEveryEqualRuntimeEntry) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    BindableEvent<> e;
    e.AddPersistentListener(Action::Bind<&Recorder::Call>(&a));
    e.AddListener(Action::Bind<&Recorder::Call>(&a));
    e.AddListener(Action::Bind<&Recorder::Call>(&b));
    e.AddListener(Action::Bind<&Recorder::Call>(&a));
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b", "a"}));

    log.clear();
    // A freshly bound callback equals the stored ones because equality follows target and
    // function, so no copy has to be kept for the removal. Both run-time entries for a go at once,
    // which leaves b as the only one counted.
    e.RemoveListener(Action::Bind<&Recorder::Call>(&a));
    e.Invoke();
    // The bound entry is not touched by RemoveListener.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(e.ListenerCount(), 1u);

    log.clear();
    e.RemoveAllListeners();
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    EXPECT_EQ(e.PersistentListenerCount(), 1u);
}

// Two lambdas with the same body are still different callbacks. Removing first leaves second, and
// the one built for the later removal matches nothing, so calls goes from 1 to 2.
TEST(BindableEvent, ALambdaIsRemovedOnlyByItsOwnCopy) {
    int calls = 0;
    BindableEvent<> e;
    Action first([&] { ++calls; });
    Action second([&] { ++calls; });
    e.AddListener(first);
    e.AddListener(second);
    e.RemoveListener(first);
    e.Invoke();
    EXPECT_EQ(calls, 1);
    e.RemoveListener(Action([&] { ++calls; }));
    e.Invoke();
    EXPECT_EQ(calls, 2);
}

TEST(BindableEvent, ChangesDuringAnInvokeTakeEffectFromTheNextInvoke) {
    std::vector<std::string> log;
    BindableEvent<> e;
    Action late([&] { log.push_back("late"); });
    Action victim([&] { log.push_back("victim"); });
    Action remover([&] {
        log.push_back("remover");
        e.RemoveListener(victim);
        e.AddListener(late);
    });
    e.AddListener(remover);
    e.AddListener(victim);

    e.Invoke();
    // The removed entry had not been reached yet and is still called; the added one is not.
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "victim"}));

    // The second invoke runs the remover again, which adds late a second time; that entry would
    // first be called by a third invoke.
    log.clear();
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "late"}));
}

TEST(BindableEvent, AListenerRemovingItselfDoesNotDisturbTheOthers) {
    std::vector<std::string> log;
    BindableEvent<int> e;
    // Declared empty and assigned afterwards, because the lambda captures self by reference and
    // needs the finished callback to remove it.
    IntCallback self;
    self = IntCallback([&](int v) {
        log.push_back("self" + std::to_string(v));
        e.RemoveListener(self);
    });
    IntCallback other([&](int v) { log.push_back("other" + std::to_string(v)); });
    e.AddListener(self);
    e.AddListener(other);
    e.Invoke(1);
    e.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"self1", "other1", "other2"}));
}

TEST(BindableEvent, NestedInvokeWorksOnItsOwnSnapshot) {
    std::vector<int> log;
    BindableEvent<int> e;
    IntCallback second([&](int v) { log.push_back(v * 10); });
    IntCallback first([&](int v) {
        log.push_back(v);
        if (v == 1) {
            e.AddListener(second);
            // Reached only for v equal to 1, so the recursion stops after one level. The inner
            // call logs 2 and then 20; if the outer one also called second, a 10 would follow.
            e.Invoke(2);
        }
    });
    e.AddListener(first);
    e.Invoke(1);
    // The inner invoke sees the entry added before it; the outer one does not.
    EXPECT_EQ(log, (std::vector<int>{1, 2, 20}));
}

TEST(BindableEvent, AConnectionTakesOutOnlyItsOwnEntryWhenItGoes) {
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    BindableEvent<> e;
    e.AddListener(Action::Bind<&Recorder::Call>(&a));
    {
        // Equal to the entry added above, so removal by equality would take both; the connection
        // has to identify its own entry instead.
        Engine::ScopedConnection connection = e.Connect(Action::Bind<&Recorder::Call>(&a));
        e.AddListener(Action::Bind<&Recorder::Call>(&b));
        EXPECT_TRUE(connection.Connected());
        e.Invoke();
        EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b"}));
    }
    log.clear();
    e.Invoke();
    // The equal entry added by hand stays, and so does the order of the others.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(e.ListenerCount(), 2u);
}

TEST(BindableEvent, ManyConnectionsLeavingInAnyOrderKeepTheOthersInTheOrderAdded) {
    // Subscribers 0..9 connect, with a plain entry (100) between them; the connections of the
    // listed subscribers then go, in the order given. Enough go to close up the list on the way.
    struct Case {
        std::vector<int> leaving;
        std::vector<int> staying;
    };
    const Case cases[] = {
        {{}, {0, 1, 2, 3, 4, 100, 5, 6, 7, 8, 9}},
        {{4}, {0, 1, 2, 3, 100, 5, 6, 7, 8, 9}},
        {{9, 0}, {1, 2, 3, 4, 100, 5, 6, 7, 8}},
        {{1, 3, 5, 7, 9, 2}, {0, 4, 100, 6, 8}},
        {{8, 6, 4, 2, 0, 9, 7, 5, 3}, {1, 100}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {100}},
    };
    for (const Case& c : cases) {
        std::vector<int> calls;
        BindableEvent<int> e;
        struct Subscriber {
            std::vector<int>* calls;
            int id;
            void On(int) { calls->push_back(id); }
        };
        // Filled completely before a binding is made, because the bindings hold addresses of
        // elements and a growing vector could move them.
        std::vector<Subscriber> subscribers;
        for (int i = 0; i < 10; ++i) subscribers.push_back({&calls, i});
        Subscriber plain{&calls, 100};
        std::vector<Engine::ScopedConnection> connections;
        for (int i = 0; i < 10; ++i) {
            if (i == 5) e.AddListener(IntCallback::Bind<&Subscriber::On>(&plain));
            connections.push_back(e.Connect(IntCallback::Bind<&Subscriber::On>(&subscribers[static_cast<std::size_t>(i)])));
        }
        for (int i : c.leaving) connections[static_cast<std::size_t>(i)].Disconnect();
        e.Invoke(0);
        EXPECT_EQ(calls, c.staying) << c.leaving.size() << " left";
        EXPECT_EQ(e.ListenerCount(), c.staying.size());
        // A connection that already left takes nothing more when it goes.
        for (int i : c.leaving) connections[static_cast<std::size_t>(i)] = {};
        // The plain entry has no connection and must still be found by equality after others have
        // left. In the last case it is the only one, so the count falls from 1 to 0.
        e.RemoveListener(IntCallback::Bind<&Subscriber::On>(&plain));
        calls.clear();
        e.Invoke(0);
        EXPECT_EQ(e.ListenerCount(), c.staying.size() - 1);
        EXPECT_EQ(calls.size(), c.staying.size() - 1);
    }
}

TEST(BindableEvent, MovingAConnectionMovesTheEntryAndAssigningOneEndsThePrevious) {
    int first = 0, second = 0;
    BindableEvent<> e;
    Engine::ScopedConnection kept;
    {
        Engine::ScopedConnection made = e.Connect(Action([&] { ++first; }));
        // The move carries the ownership over, so the end of made at the closing brace takes
        // nothing out.
        kept = std::move(made);
        EXPECT_FALSE(made.Connected());  // NOLINT(bugprone-use-after-move): moved-from reads as empty
    }
    e.Invoke();
    EXPECT_EQ(first, 1);

    kept = e.Connect(Action([&] { ++second; }));
    e.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);

    kept.Disconnect();
    kept.Disconnect();
    e.Invoke();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(e.ListenerCount(), 0u);
    EXPECT_FALSE(kept.Connected());
}

TEST(BindableEvent, AConnectionOutlivingItsListDoesNothingWhenItGoes) {
    auto e = std::make_unique<BindableEvent<int>>();
    Engine::ScopedConnection connection = e->Connect(IntCallback([](int) {}));
    // The event goes before its connection, so Connected has to turn false, and neither Disconnect
    // nor the destructor may reach into the list.
    e.reset();
    EXPECT_FALSE(connection.Connected());
    connection.Disconnect();  // the sanitizer build catches a touch of the freed list
}

// Copying, by assignment or construction, copies the callback but not its tie to the connection.
// When the connection goes, the original's entry goes with it, while the copy still calls and
// raises the count from 1 to 2.
TEST(BindableEvent, ACopiedListKeepsTheConnectedEntryAsAPlainOne) {
    int calls = 0;
    BindableEvent<> original;
    auto copy = std::make_unique<BindableEvent<>>();
    {
        Engine::ScopedConnection connection = original.Connect(Action([&] { ++calls; }));
        *copy = original;
        BindableEvent<> another(original);
        another.Invoke();
        EXPECT_EQ(calls, 1);
    }
    original.Invoke();
    EXPECT_EQ(calls, 1);
    copy->Invoke();
    EXPECT_EQ(calls, 2);
}

TEST(BindableEvent, ADisconnectDuringAnInvokeFollowsTheSnapshotRule) {
    std::vector<std::string> log;
    BindableEvent<> e;
    // Declared first so the remover's lambda can capture it, and filled only after the remover is
    // connected, which puts victim second in the list. The first invoke therefore still calls it
    // after its Disconnect, and the second does not.
    Engine::ScopedConnection victim;
    Engine::ScopedConnection remover = e.Connect(Action([&] {
        log.push_back("remover");
        victim.Disconnect();
    }));
    victim = e.Connect(Action([&] { log.push_back("victim"); }));
    e.Invoke();
    e.Invoke();
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "victim", "remover"}));
}

TEST(BindableEvent, AnEmptyCallbackGivesAnEmptyConnection) {
    BindableEvent<> e;
    // No entry is stored for an empty callback, so the connection has nothing to own.
    Engine::ScopedConnection connection = e.Connect(Action());
    EXPECT_FALSE(connection.Connected());
    EXPECT_EQ(e.ListenerCount(), 0u);
}

}  // namespace
