/*
 * Contract for watching a value: holders can read, subscribe and unsubscribe, but there is no
 * setter here, so writing needs the concrete type.
 */
#pragma once

#include "engine/core/Delegate.h"

namespace MorvaneSDK::Actions::ReactiveProperty {

template <class T>
class IReactiveProperty {
public:
    using Subscriber = Engine::Delegate<void(T)>;

    virtual ~IReactiveProperty() = default;
    virtual T Value() const = 0;
    // In ReactiveProperty, true calls a newly added subscriber at once with the current value; a
    // duplicate is neither added nor called.
    virtual void Subscribe(const Subscriber& subscriber, bool triggerUponSubscription) = 0;
    virtual void Unsubscribe(const Subscriber& subscriber) = 0;
};

}  // namespace MorvaneSDK::Actions::ReactiveProperty
