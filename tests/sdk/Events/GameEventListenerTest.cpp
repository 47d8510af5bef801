/*
 * Checks how listener components attach to events and in what order they are called. The tests
 * wire listeners through MakeListener, give them responses that write to the fixture's journal,
 * then raise the event or write the variable and compare the journal. Because entries are only
 * appended, the journal shows both who was called and in which order. Enabling, disabling,
 * deactivating or destroying a listener changes the event's listener list, which some tests also
 * read through ListenerCount.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "sdk/Runtime/Events/GameEvents/GameEvent.h"
#include "sdk/Runtime/Events/GameEvents/IntGameEvent.h"
#include "sdk/Runtime/Events/Listeners/GameEventListener.h"
#include "sdk/Runtime/Events/Listeners/IntGameEventListener.h"
#include "sdk/Runtime/Variables/IntVariable.h"
#include "tests/support/EngineHarness.h"

namespace {

using MorvaneSDK::Events::Game_Events::GameEvent;
using MorvaneSDK::Events::Game_Events::IntGameEvent;
using MorvaneSDK::Events::Listeners::GameEventListener;
using MorvaneSDK::Events::Listeners::IntGameEventListener;
using MorvaneSDK::Variables::IntVariable;
using Journal = std::vector<std::string>;

class GameEventListenerTest : public ::testing::Test {
protected:
    // A listener on its own object, wired while the object is inactive (as a scene builder
    // would), with a response that writes its name.
    template <class L, class E>
    L& MakeListener(const std::string& name, E* ev) {
        // The event has to be assigned before SetActive(true), because the tests rely on that
        // activation to register the listener with it.
        Engine::GameObject& go = engine.Scene().CreateObject(name);
        go.SetActive(false);
        L& listener = go.AddComponent<L>();
        listener._event = ev;
        go.SetActive(true);
        return listener;
    }

    Testing::EngineHarness engine;
    Journal journal;
};

TEST_F(GameEventListenerTest, LastEnabledHearsFirstAndReEnablingMovesToTheFront) {
    GameEvent& ev = Engine::Assets::Get<GameEvent>("ev");
    auto& a = MakeListener<GameEventListener>("A", &ev);
    auto& b = MakeListener<GameEventListener>("B", &ev);
    a._response.AddPersistentListener(Engine::Action([&] { journal.push_back("A"); }));
    b._response.AddPersistentListener(Engine::Action([&] { journal.push_back("B"); }));

    // A was enabled first and B second, and the newest registration is called first, so the
    // journal reads B, A.
    ev.Raise();
    EXPECT_EQ(journal, (Journal{"B", "A"}));

    a.SetEnabled(false);
    journal.clear();
    ev.Raise();
    EXPECT_EQ(journal, (Journal{"B"}));

    // Re-enabling registers A anew behind B's entry, which makes it the newest and so the first
    // called. The count of 2 shows that disabling removed A's earlier registration instead of
    // leaving a duplicate.
    a.SetEnabled(true);
    journal.clear();
    ev.Raise();
    EXPECT_EQ(journal, (Journal{"A", "B"}));
    EXPECT_EQ(ev.ListenerCount(), 2u);
}

TEST_F(GameEventListenerTest, UntypedListenerOnAVariableHearsChangesOnly) {
    IntVariable& score = Engine::Assets::Get<IntVariable>("score");
    auto& listener =
        MakeListener<GameEventListener>("L", static_cast<MorvaneSDK::Events::Game_Events::GameEventBase<>*>(&score));
    listener._response.AddListener(Engine::Action([&] { journal.push_back("changed"); }));

    // The first 5 and the 6 are changes. The second 5 equals the held value and raises nothing, so
    // three writes give two entries.
    score.Value(5);
    score.Value(5);
    score.Value(6);
    EXPECT_EQ(journal, (Journal{"changed", "changed"}));
}

TEST_F(GameEventListenerTest, TypedListenerHearsTypedRaisesWithTheirValueOnly) {
    IntGameEvent& ev = Engine::Assets::Get<IntGameEvent>("count");
    auto& listener = MakeListener<IntGameEventListener>("L", &ev);
    listener._response.AddListener(Engine::Delegate<void(int)>([&](int v) { journal.push_back(std::to_string(v)); }));
    auto& untyped =
        MakeListener<GameEventListener>("U", static_cast<MorvaneSDK::Events::Game_Events::GameEventBase<>*>(&ev));
    untyped._response.AddListener(Engine::Action([&] { journal.push_back("untyped"); }));

    // Raise(7) reaches the typed listener first and then the untyped one, although the untyped one
    // was enabled later. Raise() carries no value and reaches only the untyped listener, which
    // gives 7, untyped, untyped.
    ev.Raise(7);
    ev.Raise();
    EXPECT_EQ(journal, (Journal{"7", "untyped", "untyped"}));
}

TEST_F(GameEventListenerTest, DisabledOrUnwiredListenersDoNothing) {
    GameEvent& ev = Engine::Assets::Get<GameEvent>("ev");
    auto& listener = MakeListener<GameEventListener>("L", &ev);
    listener._response.AddListener(Engine::Action([&] { journal.push_back("L"); }));
    // Deactivating the object must unregister the listener just as disabling the component does.
    listener.gameObject().SetActive(false);
    ev.Raise();
    EXPECT_TRUE(journal.empty());

    // With no event assigned, enabling and disabling must cope with the null pointer. The count
    // stays 0 because L is still inactive.
    auto& unwired = MakeListener<GameEventListener>("none", static_cast<GameEvent*>(nullptr));
    unwired.SetEnabled(false);
    unwired.SetEnabled(true);
    EXPECT_EQ(ev.ListenerCount(), 0u);
}

TEST_F(GameEventListenerTest, ResponseThatDisablesItsOwnListenerDuringARaise) {
    GameEvent& ev = Engine::Assets::Get<GameEvent>("ev");
    auto& a = MakeListener<GameEventListener>("A", &ev);
    auto& b = MakeListener<GameEventListener>("B", &ev);
    auto& c = MakeListener<GameEventListener>("C", &ev);
    a._response.AddListener(Engine::Action([&] { journal.push_back("A"); }));
    // B leaves the event's list while the raise is still going through it. A must still get its
    // turn in that raise, giving C, B, A, and the second raise gives only C, A.
    b._response.AddListener(Engine::Action([&] {
        journal.push_back("B");
        b.SetEnabled(false);
    }));
    c._response.AddListener(Engine::Action([&] { journal.push_back("C"); }));

    ev.Raise();
    ev.Raise();
    EXPECT_EQ(journal, (Journal{"C", "B", "A", "C", "A"}));
}

TEST_F(GameEventListenerTest, DestroyedListenerLeavesTheEvent) {
    GameEvent& ev = Engine::Assets::Get<GameEvent>("ev");
    auto& listener = MakeListener<GameEventListener>("L", &ev);
    // The count is read straight after Destroy, so unregistering may not wait for a later frame.
    // The closing raise has no expectation of its own: it must simply run without reaching the
    // destroyed component.
    Engine::Destroy(&listener.gameObject());
    EXPECT_EQ(ev.ListenerCount(), 0u);
    ev.Raise();
}

}  // namespace
