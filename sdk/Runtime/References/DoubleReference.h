/*
 * Setting that yields a double from a constant or a DoubleVariable, with the choice made in
 * BaseReference.
 */
#pragma once

#include <memory>
#include <utility>

#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/DoubleVariable.h"

namespace MorvaneSDK::References {

class DoubleReference : public BaseReference<double, Variables::DoubleVariable> {
public:
    // Starts undefined and reads 0; the first Value write without a variable stores and selects
    // the constant.
    DoubleReference() = default;
    explicit DoubleReference(double value) : BaseReference(std::move(value)) {}

    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<DoubleReference>());
    }
};

}  // namespace MorvaneSDK::References
