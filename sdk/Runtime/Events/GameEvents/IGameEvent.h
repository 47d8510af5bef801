#pragma once

#include "sdk/Runtime/Events/Listeners/IGameEventListener.h"

namespace MorvaneSDK::Events::Game_Events {

// The face of an event asset towards listener objects: IGameEvent<> for raises without a value,
// IGameEvent<T> for raises that carry one.
template <class T = void>
class IGameEvent {
public:
    virtual ~IGameEvent() = default;
    virtual void Raise(T value) = 0;
    virtual void AddListener(Listeners::IGameEventListener<T>* listener) = 0;
    virtual void RemoveListener(Listeners::IGameEventListener<T>* listener) = 0;
    virtual void RemoveAll() = 0;
};

template <>
class IGameEvent<void> {
public:
    virtual ~IGameEvent() = default;
    virtual void Raise() = 0;
    virtual void AddListener(Listeners::IGameEventListener<>* listener) = 0;
    virtual void RemoveListener(Listeners::IGameEventListener<>* listener) = 0;
    virtual void RemoveAll() = 0;
};

}  // namespace MorvaneSDK::Events::Game_Events
