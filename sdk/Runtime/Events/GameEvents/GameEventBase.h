#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Delegate.h"
#include "engine/core/ScopedConnection.h"
#include "sdk/Runtime/Events/GameEvents/IGameEvent.h"
#include "sdk/Runtime/Events/GameEvents/StackTraceEntry.h"
#include "sdk/Runtime/Events/Listeners/IGameEventListener.h"
#include "sdk/Runtime/Utils/IStackTraceObject.h"
#include "sdk/Runtime/Utils/InPlaceList.h"
#include "sdk/Runtime/Utils/TypeName.h"

namespace MorvaneSDK::Events::Game_Events {

// An event asset. GameEventBase<> is the event without a value (the base of GameEvent and of
// every variable); GameEventBase<T> adds raises that carry a T.
template <class T = void>
class GameEventBase;

// Two registration lists, listener objects and plain callbacks. Raise notifies every listener
// object, then every callback, each list from the last registered entry to the first. A second
// registration of an equal entry (same object; same function on the same target) is ignored.
// Receivers may add and remove entries, and raise again, from inside a notification (see
// InPlaceList). Registrants are not owned: each removes itself before it goes away, by hand or
// through the connection that Connect returns (which removes the callback as RemoveListener
// would when it goes; an equal callback registered already is the one it removes).
template <>
class GameEventBase<void> : public Engine::Asset, public IGameEvent<>, public Utils::IStackTraceObject {
public:
    // Overridable: a variable adds its value event after the two lists.
    void Raise() override;
    void AddListener(Listeners::IGameEventListener<>* listener) final;
    void RemoveListener(Listeners::IGameEventListener<>* listener) final;
    // Drops every listener object and plain callback (of the untyped lists).
    void RemoveAll() override;

    void AddListener(const Engine::Action& callback);
    void RemoveListener(const Engine::Action& callback);
    [[nodiscard]] Engine::ScopedConnection Connect(const Engine::Action& callback);

    const std::vector<StackTraceEntry>& StackTraces() const final { return _stackTraces; }
    void AddStackTrace() final {}
    void AddStackTrace(const std::any& /*value*/) final {}

    std::size_t ListenerCount() const { return _listeners.Count(); }
    std::size_t ActionCount() const { return _actions.Count(); }

protected:
    GameEventBase() = default;

    void NotifyListeners();
    void NotifyActions();
    std::weak_ptr<const void> WatchLifetime() const { return _lifetime.Watch(); }

private:
    Utils::InPlaceList<Listeners::IGameEventListener<>*> _listeners;
    Utils::InPlaceList<Engine::Action> _actions;
    std::vector<StackTraceEntry> _stackTraces;  // stays empty
    Engine::ConnectionLifetime _lifetime;
};

// Raise(value) notifies typed listener objects, untyped listener objects, typed callbacks and
// plain callbacks, in that order, each list from its last entry to its first. Raise() reaches
// only the untyped lists; RemoveAll() empties only the untyped lists.
template <class T>
class GameEventBase : public GameEventBase<void>, public IGameEvent<T> {
public:
    using Callback = Engine::Delegate<void(T)>;

    using GameEventBase<void>::Raise;
    using GameEventBase<void>::AddListener;
    using GameEventBase<void>::RemoveListener;
    using GameEventBase<void>::Connect;

    void Raise(T value) final {
        _typedListeners.WalkBackwards([&](Listeners::IGameEventListener<T>* l) { l->OnEventRaised(value); });
        NotifyListeners();
        _typedActions.WalkBackwards([&](const Callback& c) { c(value); });
        NotifyActions();
    }

    void AddListener(Listeners::IGameEventListener<T>* listener) final {
        if (!_typedListeners.Contains(listener)) _typedListeners.Append(listener);
    }
    void RemoveListener(Listeners::IGameEventListener<T>* listener) final { _typedListeners.RemoveFirst(listener); }
    void AddListener(const Callback& callback) {
        if (!_typedActions.Contains(callback)) _typedActions.Append(callback);
    }
    void RemoveListener(const Callback& callback) { _typedActions.RemoveFirst(callback); }
    [[nodiscard]] Engine::ScopedConnection Connect(const Callback& callback) {
        if (!callback) return {};
        AddListener(callback);
        return Engine::ScopedConnection(this->WatchLifetime(), [this, callback] { RemoveListener(callback); });
    }

    void RemoveAll() override { GameEventBase<void>::RemoveAll(); }

    std::size_t TypedListenerCount() const { return _typedListeners.Count(); }
    std::size_t TypedActionCount() const { return _typedActions.Count(); }

    std::string ToString() const { return "GameEventBase<" + Utils::TypeName<T>() + ">"; }

protected:
    GameEventBase() = default;

private:
    Utils::InPlaceList<Listeners::IGameEventListener<T>*> _typedListeners;
    Utils::InPlaceList<Callback> _typedActions;
};

}  // namespace MorvaneSDK::Events::Game_Events
