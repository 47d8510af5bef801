#pragma once

#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"
#include "sdk/Runtime/Events/Listeners/DebuggableGameEventListener.h"
#include "sdk/Runtime/Events/Listeners/IGameEventListener.h"

namespace MorvaneSDK::Events::Listeners {

// A scene component that connects an event asset to a response list: while enabled it is
// registered with _event as a listener object, and each raise invokes _response.
//   BaseGameEventListener<TEvent, TResponse>        untyped: hears Raise() (and the typed raises,
//                                                   without their value, of a typed event)
//   BaseGameEventListener<TType, TEvent, TResponse> typed: hears Raise(value) of a
//                                                   GameEventBase<TType> kind, with the value
// Registering first leaves the asset the component last registered with, then appends the
// component to _event (so a listener enabled again hears before those that stayed enabled).
// The event asset must outlive the component (assets live for the process).
template <class A, class B, class C = void>
class BaseGameEventListener;

template <class TEvent, class TResponse>
class BaseGameEventListener<TEvent, TResponse, void> : public DebuggableGameEventListener, public IGameEventListener<> {
public:
    ~BaseGameEventListener() override { Unregister(); }

    Game_Events::GameEventBase<>* GetGameEvent() const override { return _event; }
    TResponse& GetResponse() { return _response; }

    void OnEventRaised() final {
        _response.Invoke();
        CreateDebugEntry(_response);
        AddStackTrace();
    }

    // Set by the scene builder: the asset to listen to (shared, not owned) and the response.
    TEvent* _event = nullptr;
    TResponse _response;

protected:
    void OnEnable() override {
        if (_event) Register();
    }
    void OnDisable() override {
        if (_event) _event->RemoveListener(Self());
    }

private:
    IGameEventListener<>* Self() { return this; }
    void Register() {
        if (_previouslyRegisteredEvent) _previouslyRegisteredEvent->RemoveListener(Self());
        _event->AddListener(Self());
        _previouslyRegisteredEvent = _event;
    }
    // An object torn down without its hooks (the whole runtime going) must not stay registered.
    void Unregister() {
        if (_previouslyRegisteredEvent) _previouslyRegisteredEvent->RemoveListener(Self());
        if (_event) _event->RemoveListener(Self());
    }

    TEvent* _previouslyRegisteredEvent = nullptr;
};

template <class TType, class TEvent, class TResponse>
class BaseGameEventListener : public DebuggableGameEventListener, public IGameEventListener<TType> {
public:
    ~BaseGameEventListener() override { Unregister(); }

    Game_Events::GameEventBase<>* GetGameEvent() const override { return _event; }
    TResponse& GetResponse() { return _response; }

    void OnEventRaised(TType value) final {
        RaiseResponse(value);
        CreateDebugEntry(_response);
        AddStackTrace(std::any(value));
    }

    TEvent* _event = nullptr;
    TResponse _response;
    TType _debugValue{};  // for authoring tools; not read at run time

protected:
    void RaiseResponse(const TType& value) { _response.Invoke(value); }

    void OnEnable() override {
        if (_event) Register();
    }
    void OnDisable() override {
        if (_event) _event->RemoveListener(Self());
    }

private:
    IGameEventListener<TType>* Self() { return this; }
    void Register() {
        if (_previouslyRegisteredEvent) _previouslyRegisteredEvent->RemoveListener(Self());
        _event->AddListener(Self());
        _previouslyRegisteredEvent = _event;
    }
    void Unregister() {
        if (_previouslyRegisteredEvent) _previouslyRegisteredEvent->RemoveListener(Self());
        if (_event) _event->RemoveListener(Self());
    }

    TEvent* _previouslyRegisteredEvent = nullptr;
};

}  // namespace MorvaneSDK::Events::Listeners
