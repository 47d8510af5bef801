/*
 * Setting that yields a bool from a constant or a BoolVariable, with the choice made in
 * BaseReference.
 */
#pragma once

#include <memory>
#include <utility>

#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/BoolVariable.h"

namespace MorvaneSDK::References {

class BoolReference : public BaseReference<bool, Variables::BoolVariable> {
public:
    // Reads false while IsValueDefined is also false, unlike BoolReference(false), which counts as
    // defined.
    BoolReference() = default;
    explicit BoolReference(bool value) : BaseReference(std::move(value)) {}

    std::unique_ptr<BaseReference<>> CreateCopy() const override { return CopyInto(std::make_unique<BoolReference>()); }
};

}  // namespace MorvaneSDK::References
