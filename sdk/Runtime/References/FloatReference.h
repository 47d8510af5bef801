/*
 * Setting that yields a float from a constant or a FloatVariable, with the choice made in
 * BaseReference.
 */
#pragma once

#include <memory>
#include <utility>

#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/FloatVariable.h"

namespace MorvaneSDK::References {

class FloatReference : public BaseReference<float, Variables::FloatVariable> {
public:
    FloatReference() = default;
    // Selects the constant; assigning a variable later deselects it but leaves the number stored.
    explicit FloatReference(float value) : BaseReference(std::move(value)) {}

    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<FloatReference>());
    }
};

}  // namespace MorvaneSDK::References
