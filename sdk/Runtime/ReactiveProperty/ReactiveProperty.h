#pragma once

#include <utility>

#include "engine/log/Log.h"
#include "sdk/Runtime/ReactiveProperty/IReactiveProperty.h"
#include "sdk/Runtime/Utils/SnapshotList.h"
#include "sdk/Runtime/Utils/ValueEquality.h"

namespace MorvaneSDK::Actions::ReactiveProperty {

// A value that tells its subscribers when it changes (by value equality), in the order they
// subscribed; each notice works on the subscribers as they stood when it began. A subscriber may
// subscribe once ("Can not subscribe same subscriber twice" otherwise). Subscribe and
// Unsubscribe are reached through IReactiveProperty. Main thread only.
template <class T>
class ReactiveProperty : public IReactiveProperty<T> {
public:
    using Subscriber = typename IReactiveProperty<T>::Subscriber;

    ReactiveProperty() { Value(T{}); }
    explicit ReactiveProperty(T initialValue) : _value(std::move(initialValue)) {}

    T Value() const override { return _value; }
    void Value(T value) {
        if (Utils::ValuesEqual(_value, value)) return;
        _value = std::move(value);
        if (OnValueChanged.Empty()) return;
        const T current = _value;
        OnValueChanged.Walk([&](const Subscriber& subscriber) { subscriber(current); });
    }

private:
    void Subscribe(const Subscriber& subscriber, bool triggerUponSubscription) override {
        if (OnValueChanged.Contains(subscriber)) {
            Engine::Log::Warning("Can not subscribe same subscriber twice");
            return;
        }
        OnValueChanged.Append(subscriber);
        if (subscriber && triggerUponSubscription) subscriber(_value);
    }
    void Unsubscribe(const Subscriber& subscriber) override { OnValueChanged.RemoveLast(subscriber); }

    T _value{};
    Utils::SnapshotList<Subscriber> OnValueChanged;
};

}  // namespace MorvaneSDK::Actions::ReactiveProperty
