#pragma once

#include <any>
#include <cassert>
#include <cmath>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/core/Delegate.h"
#include "engine/core/ScopedConnection.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"
#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Utils/ValueEquality.h"
#include "sdk/Runtime/Utils/ValueText.h"
#include "sdk/Runtime/Variables/VariableJson.h"

namespace MorvaneSDK::Variables {

// A value asset. BaseVariable<> is the untyped face of every variable, BaseVariable<T> holds
// the value and its write rules, BaseVariable<T, TEvent> adds the value event that hands the new
// value to one-argument callbacks. A variable is an event asset: every change raises it.
template <class T = void, class TEvent = void>
class BaseVariable;

template <>
class BaseVariable<void, void> : public Events::Game_Events::GameEventBase<> {
public:
    virtual bool IsClamped() const = 0;
    virtual bool Clampable() const = 0;
    virtual bool ReadOnly() const = 0;
    virtual std::type_index Type() const = 0;
    virtual std::type_index ReferenceType() const = 0;
    virtual std::any BaseValue() const = 0;
    // The value must hold the variable's own kind (a caller error otherwise).
    virtual void BaseValue(const std::any& value) = 0;
    virtual bool UseDefaultValue() const = 0;

protected:
    BaseVariable() = default;
};

// Properties follow one pattern: X() reads, X(value) writes. Value(value) is the assignment
// (it stores what SetValue returns); SetValue applies the write rules:
//   1. a variable whose read-only flag is set refuses the write (warning when enabled) and
//      answers its current value;
//   2. clampable kinds with clamping on clamp the value;
//   3. the value is stored;
//   4. when it differs (AreValuesEqual) from the value remembered at the previous accepted
//      write, the variable is raised;
//   5. the stored value is remembered for the next comparison.
// A receiver may write the variable from inside its notice; the nested write runs to its end,
// and the outer Value(value) then stores the outer value again.
template <class T>
class BaseVariable<T, void> : public BaseVariable<> {
public:
    using ValueType = T;

    virtual T Value() const { return _value; }
    virtual void Value(T value) { _value = SetValue(std::move(value)); }

    virtual T MinClampValue() const { return Clampable() ? _minClampedValue : T{}; }
    virtual T MaxClampValue() const { return Clampable() ? _maxClampedValue : T{}; }

    virtual T SetValue(const BaseVariable<T>& other) { return SetValue(other.Value()); }
    virtual T SetValue(T newValue) {
        if (_readOnly) {
            RaiseReadOnlyWarning();
            return _value;
        }
        if (Clampable() && IsClamped()) newValue = ClampValue(newValue);
        _value = newValue;
        if (!AreValuesEqual(newValue, _oldValue)) Raise();
        _oldValue = _value;
        return newValue;
    }

    virtual bool AreValuesEqual(const T& a, const T& b) const { return Utils::ValuesEqual(a, b); }
    virtual T ClampValue(T value) const { return value; }

    bool IsClamped() const override { return _isClamped; }
    bool Clampable() const override { return false; }
    bool ReadOnly() const override { return _readOnly; }
    bool UseDefaultValue() const override { return _useDefaultValue; }
    std::type_index Type() const override { return typeid(T); }
    std::type_index ReferenceType() const override { return typeid(References::BaseReference<T, BaseVariable<T>>); }
    std::any BaseValue() const override { return std::any(Value()); }
    void BaseValue(const std::any& value) override {
        const T* typed = std::any_cast<T>(&value);
        assert(typed && "BaseValue given a value of another kind");
        if (typed) SetValue(*typed);
    }

    const T& DefaultValue() const { return _defaultValue; }
    void DefaultValue(T value) { _defaultValue = std::move(value); }

    operator T() const { return Value(); }  // NOLINT: a variable reads as its value

    std::string ToString() const { return Utils::ValueText(Value()); }

    // Runs when the asset is enabled (on load): remembers the loaded value, then applies the
    // default through the setter when asked to, so receivers hear the reset.
    void OnEnable() {
        _oldValue = _value;
        if (UseDefaultValue()) Value(_defaultValue);
    }

    // Authored fields, as asset data sets them (no notice, no rule applied). Call OnEnable
    // afterwards, as loading does.
    void SetAuthoredValue(T value) { _value = std::move(value); }
    void SetReadOnly(bool readOnly) { _readOnly = readOnly; }
    void SetUseDefaultValue(bool useDefault) { _useDefaultValue = useDefault; }
    void SetRaiseWarning(bool raiseWarning) { _raiseWarning = raiseWarning; }
    void SetIsClamped(bool isClamped) { _isClamped = isClamped; }
    void SetClampBounds(T min, T max) {
        _minClampedValue = std::move(min);
        _maxClampedValue = std::move(max);
    }

    // Asset data: "_value", "_readOnly", "_useDefaultValue", "_raiseWarning", "_isClamped",
    // "_minClampedValue", "_maxClampedValue", "_defaultValue"; then the enable handler runs.
    friend void from_json(const Engine::Json& j, BaseVariable& v) {
        using VariableJson::ReadMember;
        ReadMember(j, "_value", v._value);
        ReadMember(j, "_readOnly", v._readOnly);
        ReadMember(j, "_useDefaultValue", v._useDefaultValue);
        ReadMember(j, "_raiseWarning", v._raiseWarning);
        ReadMember(j, "_isClamped", v._isClamped);
        ReadMember(j, "_minClampedValue", v._minClampedValue);
        ReadMember(j, "_maxClampedValue", v._maxClampedValue);
        ReadMember(j, "_defaultValue", v._defaultValue);
        v.OnEnable();
    }

protected:
    BaseVariable() = default;

    // The clamp of the clampable kinds: below the minimum gives the minimum, otherwise above the
    // maximum gives the maximum. In the float orders a not-a-number sorts below every number.
    T ClampToBounds(T value) const {
        const T min = MinClampValue();
        const T max = MaxClampValue();
        if (Less(value, min)) return min;
        if (Less(max, value)) return max;
        return value;
    }

    void RaiseReadOnlyWarning() const {
        if (_readOnly && _raiseWarning)
            Engine::Log::Warning("Tried to set value on " + Name() + ", but value is readonly!");
    }

    T _value{};
    bool _readOnly = false;
    bool _useDefaultValue = false;
    bool _raiseWarning = true;
    bool _isClamped = false;
    T _minClampedValue{};
    T _maxClampedValue{};
    T _defaultValue{};
    T _oldValue{};

private:
    static bool Less(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(a)) return !std::isnan(b);
            if (std::isnan(b)) return false;
        }
        return a < b;
    }
};

// Raise adds the value event after the listener objects and plain callbacks; RemoveAll also
// drops the value event's run-time entries (entries bound in asset data stay). Value callbacks
// follow the value event's own rules: bound entries first, then run-time ones, each in the order
// added; no duplicate check; a removal takes out every equal run-time entry; a connection takes
// out the one entry it added.
template <class T, class TEvent>
class BaseVariable : public BaseVariable<T> {
public:
    using Callback = Engine::Delegate<void(T)>;
    using BaseVariable<T>::AddListener;
    using BaseVariable<T>::RemoveListener;
    using BaseVariable<T>::Connect;

    void Raise() override {
        Events::Game_Events::GameEventBase<>::Raise();
        _event.Invoke(this->Value());
    }
    void RemoveAll() override {
        Events::Game_Events::GameEventBase<>::RemoveAll();
        _event.RemoveAllListeners();
    }

    void AddListener(const Callback& callback) { _event.AddListener(callback); }
    void RemoveListener(const Callback& callback) { _event.RemoveListener(callback); }
    [[nodiscard]] Engine::ScopedConnection Connect(const Callback& callback) { return _event.Connect(callback); }

    // The value event, for binding entries as asset data would.
    TEvent& Event() { return _event; }

protected:
    BaseVariable() = default;

    TEvent _event;
};

}  // namespace MorvaneSDK::Variables
