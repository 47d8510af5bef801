#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "sdk/Runtime/Events/Listeners/IGameEventListener.h"
#include "sdk/Runtime/Utils/ValueText.h"

namespace MorvaneSDK::References {

// A setting that holds either a constant or a value asset. BaseReference<> is the common base of
// every kind; BaseReference<TBase, TVariable> is the reference to a TBase value, TVariable being
// the matching BaseVariable<TBase> kind.
template <class TBase = void, class TVariable = void>
class BaseReference;

template <>
class BaseReference<void, void> {
public:
    virtual ~BaseReference() = default;
    // A shallow copy of the same concrete kind: the same value asset, the same constant.
    virtual std::unique_ptr<BaseReference<>> CreateCopy() const = 0;

protected:
    BaseReference() = default;
    BaseReference(const BaseReference&) = default;
    BaseReference& operator=(const BaseReference&) = default;
};

// Value reads the constant when the constant is selected or no variable is assigned, otherwise
// the variable's Value. Writing goes to the variable (its read-only, clamping and change rules
// apply) when the constant is not selected and a variable is assigned; otherwise it stores the
// constant and selects it. The variable is a shared asset, not owned.
template <class TBase, class TVariable>
class BaseReference : public BaseReference<> {
public:
    BaseReference() = default;
    explicit BaseReference(TBase baseValue) : _useConstant(true), _constantValue(std::move(baseValue)) {}

    TVariable* Variable() const { return _variable; }
    // Also an empty one; either way the constant is no longer selected.
    void Variable(TVariable* variable) {
        _variable = variable;
        _useConstant = false;
    }

    TBase Value() const {
        if (_useConstant || !_variable) return _constantValue;
        return _variable->Value();
    }
    void Value(TBase value) {
        if (!_useConstant && _variable) {
            _variable->Value(std::move(value));
        } else {
            _useConstant = true;
            _constantValue = std::move(value);
        }
    }

    bool IsValueDefined() const { return _useConstant || _variable != nullptr; }
    bool UseConstant() const { return _useConstant; }

    // Registration on the assigned variable, whether or not the constant is selected; without a
    // variable nothing happens and nothing is remembered.
    void AddListener(Events::Listeners::IGameEventListener<>* listener) {
        if (_variable) _variable->AddListener(listener);
    }
    void RemoveListener(Events::Listeners::IGameEventListener<>* listener) {
        if (_variable) _variable->RemoveListener(listener);
    }
    void AddListener(const Engine::Action& action) {
        if (_variable) _variable->AddListener(action);
    }
    void RemoveListener(const Engine::Action& action) {
        if (_variable) _variable->RemoveListener(action);
    }

    // The effective value's text; "null" for an absent text or object.
    std::string ToString() const { return Utils::ValueText(Value()); }

protected:
    template <class TConcrete>
    std::unique_ptr<BaseReference<>> CopyInto(std::unique_ptr<TConcrete> copy) const {
        copy->_useConstant = _useConstant;
        copy->_constantValue = _constantValue;
        copy->_variable = _variable;
        return copy;
    }

    bool _useConstant = false;
    TBase _constantValue{};
    TVariable* _variable = nullptr;
};

}  // namespace MorvaneSDK::References
