/*
 * Keeps and notifies the untyped registrations of an event. Typed events call the two notify steps
 * separately, to put their own callbacks between them.
 */
#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

void GameEventBase<void>::Raise() {
    NotifyListeners();
    NotifyActions();
}

void GameEventBase<void>::NotifyListeners() {
    _listeners.WalkBackwards([](Listeners::IGameEventListener<>* listener) { listener->OnEventRaised(); });
}

void GameEventBase<void>::NotifyActions() {
    _actions.WalkBackwards([](const Engine::Action& action) { action(); });
}

void GameEventBase<void>::AddListener(Listeners::IGameEventListener<>* listener) {
    // The check keeps at most one entry per listener, so removing the first match unregisters it
    // fully.
    if (!_listeners.Contains(listener)) _listeners.Append(listener);
}

void GameEventBase<void>::RemoveListener(Listeners::IGameEventListener<>* listener) {
    _listeners.RemoveFirst(listener);
}

void GameEventBase<void>::AddListener(const Engine::Action& callback) {
    if (!_actions.Contains(callback)) _actions.Append(callback);
}

void GameEventBase<void>::RemoveListener(const Engine::Action& callback) { _actions.RemoveFirst(callback); }

Engine::ScopedConnection GameEventBase<void>::Connect(const Engine::Action& callback) {
    if (!callback) return {};
    AddListener(callback);
    // The removal captures this, so the connection is also given a weak pointer tied to the
    // event's lifetime.
    return Engine::ScopedConnection(WatchLifetime(), [this, callback] { RemoveListener(callback); });
}

void GameEventBase<void>::RemoveAll() {
    _listeners.Clear();
    _actions.Clear();
}

}  // namespace MorvaneSDK::Events::Game_Events
