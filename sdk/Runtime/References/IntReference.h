/*
 * Setting that yields a signed 32-bit number from a constant or an IntVariable, with the choice
 * made in BaseReference.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/IntVariable.h"

namespace MorvaneSDK::References {

class IntReference : public BaseReference<std::int32_t, Variables::IntVariable> {
public:
    IntReference() = default;
    explicit IntReference(std::int32_t value) : BaseReference(std::move(value)) {}

    // After copying a selected constant 5, writing 7 to the copy leaves the original at 5.
    std::unique_ptr<BaseReference<>> CreateCopy() const override { return CopyInto(std::make_unique<IntReference>()); }
};

}  // namespace MorvaneSDK::References
