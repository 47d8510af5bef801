#pragma once

namespace MorvaneSDK::Events::Listeners {

// A receiver registered with an event asset as a listener object. IGameEventListener<> hears
// raises without a value; IGameEventListener<T> hears the typed raises with their value.
template <class T = void>
class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised(T value) = 0;
};

template <>
class IGameEventListener<void> {
public:
    virtual ~IGameEventListener() = default;
    virtual void OnEventRaised() = 0;
};

}  // namespace MorvaneSDK::Events::Listeners
