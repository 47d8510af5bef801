/*
 * Pairs a 32-bit unsigned value with UIntVariable on top of the shared base.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/UIntVariable.h"

namespace MorvaneSDK::References {

class UIntReference : public BaseReference<std::uint32_t, Variables::UIntVariable> {
public:
    UIntReference() = default;
    // A negative integer passed in parentheses wraps, so -1 arrives as 4294967295.
    explicit UIntReference(std::uint32_t value) : BaseReference(std::move(value)) {}

    std::unique_ptr<BaseReference<>> CreateCopy() const override { return CopyInto(std::make_unique<UIntReference>()); }
};

}  // namespace MorvaneSDK::References
