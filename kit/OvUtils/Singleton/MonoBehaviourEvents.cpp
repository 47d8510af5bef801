/*
 * Passes the engine's lifecycle callbacks from one relay component on to static events that plain
 * objects can join. The events live apart from the relay, so callbacks can be added before it
 * exists, but notices flow only once it does. MonoBehavoiurObjectless joins all six events in Init
 * and leaves them in Dispose, and the shared started flag lets an object that joins late still get
 * its Start.
 */
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"

namespace OvKit {
namespace {

// Each event starts with one callback that does nothing.
template <class E>
E MakeEvent() {
    E e;
    // The placeholder must match the event's signature, and if constexpr keeps the branch that
    // does not fit from being compiled.
    if constexpr (std::is_same_v<E, MonoBehaviourEvents::BoolEvent>) e.Add([](bool) {});
    else e.Add([] {});
    return e;
}

bool startedAlready = false;

}  // namespace

MonoBehaviourEvents::Event& MonoBehaviourEvents::OnStartEvent() {
    static Event e = MakeEvent<Event>();
    return e;
}
MonoBehaviourEvents::Event& MonoBehaviourEvents::OnUpdateEvent() {
    static Event e = MakeEvent<Event>();
    return e;
}
MonoBehaviourEvents::Event& MonoBehaviourEvents::OnFixedUpdateEvent() {
    static Event e = MakeEvent<Event>();
    return e;
}
MonoBehaviourEvents::BoolEvent& MonoBehaviourEvents::OnApplicationFocusEvent() {
    static BoolEvent e = MakeEvent<BoolEvent>();
    return e;
}
MonoBehaviourEvents::BoolEvent& MonoBehaviourEvents::OnApplicationPauseEvent() {
    static BoolEvent e = MakeEvent<BoolEvent>();
    return e;
}
MonoBehaviourEvents::Event& MonoBehaviourEvents::OnApplicationQuitEvent() {
    static Event e = MakeEvent<Event>();
    return e;
}

bool MonoBehaviourEvents::IsStartedAlready() { return startedAlready; }
void MonoBehaviourEvents::SetIsStartedAlready(bool started) { startedAlready = started; }
void MonoBehaviourEvents::CheckInstance() { (void)instance(); }

void MonoBehaviourEvents::Start() {
    OnStartEvent().Invoke();
    startedAlready = true;
}
void MonoBehaviourEvents::Update() { OnUpdateEvent().Invoke(); }
void MonoBehaviourEvents::FixedUpdate() { OnFixedUpdateEvent().Invoke(); }
void MonoBehaviourEvents::OnApplicationFocus(bool focus) { OnApplicationFocusEvent().Invoke(focus); }
void MonoBehaviourEvents::OnApplicationPause(bool pause) { OnApplicationPauseEvent().Invoke(pause); }
void MonoBehaviourEvents::OnApplicationQuit() {
    // The base sets IsQuitting first, so quit callbacks already see it as true.
    SingletonMono::OnApplicationQuit();
    OnApplicationQuitEvent().Invoke();
}

Engine::GameObject* HelperMono::GameObject() {
    auto* relay = instance();
    // The relay can be null here, since a singleton destroyed in this frame is not made again
    // until a later one.
    return relay ? &relay->gameObject() : nullptr;
}

// Without this the events would keep calling through a pointer to a destroyed object.
MonoBehavoiurObjectless::~MonoBehavoiurObjectless() { Dispose(); }

void MonoBehavoiurObjectless::Init() {
    // A second Init would otherwise add each callback twice and run every notice twice.
    if (subscribed_) return;
    subscribed_ = true;
    using E = Engine::Action;
    using B = Engine::Delegate<void(bool)>;
    // Bound to the non-virtual Call functions, which pass on to the subclass's overrides. Dispose
    // has to bind the same functions to the same object for Remove to find them.
    MonoBehaviourEvents::OnStartEvent().Add(E::Bind<&MonoBehavoiurObjectless::CallStart>(this));
    MonoBehaviourEvents::OnUpdateEvent().Add(E::Bind<&MonoBehavoiurObjectless::CallUpdate>(this));
    MonoBehaviourEvents::OnFixedUpdateEvent().Add(E::Bind<&MonoBehavoiurObjectless::CallFixedUpdate>(this));
    MonoBehaviourEvents::OnApplicationFocusEvent().Add(B::Bind<&MonoBehavoiurObjectless::CallFocus>(this));
    MonoBehaviourEvents::OnApplicationPauseEvent().Add(B::Bind<&MonoBehavoiurObjectless::CallPause>(this));
    MonoBehaviourEvents::OnApplicationQuitEvent().Add(E::Bind<&MonoBehavoiurObjectless::CallQuit>(this));
    // The start notice has already gone out by then, so an object that joins afterwards is started
    // here.
    if (MonoBehaviourEvents::IsStartedAlready()) Start();
}

void MonoBehavoiurObjectless::Dispose() {
    // Makes a repeated call harmless, as when the destructor follows an explicit Dispose. Clearing
    // the flag also lets Init subscribe again, which calls Start again if the relay has started.
    if (!subscribed_) return;
    subscribed_ = false;
    using E = Engine::Action;
    using B = Engine::Delegate<void(bool)>;
    MonoBehaviourEvents::OnStartEvent().Remove(E::Bind<&MonoBehavoiurObjectless::CallStart>(this));
    MonoBehaviourEvents::OnUpdateEvent().Remove(E::Bind<&MonoBehavoiurObjectless::CallUpdate>(this));
    MonoBehaviourEvents::OnFixedUpdateEvent().Remove(E::Bind<&MonoBehavoiurObjectless::CallFixedUpdate>(this));
    MonoBehaviourEvents::OnApplicationFocusEvent().Remove(B::Bind<&MonoBehavoiurObjectless::CallFocus>(this));
    MonoBehaviourEvents::OnApplicationPauseEvent().Remove(B::Bind<&MonoBehavoiurObjectless::CallPause>(this));
    MonoBehaviourEvents::OnApplicationQuitEvent().Remove(E::Bind<&MonoBehavoiurObjectless::CallQuit>(this));
}

}  // namespace OvKit
