/*
 * Pairs a 64-bit unsigned value with ULongVariable on top of the shared base.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/ULongVariable.h"

namespace MorvaneSDK::References {

class ULongReference : public BaseReference<std::uint64_t, Variables::ULongVariable> {
public:
    ULongReference() = default;
    explicit ULongReference(std::uint64_t value) : BaseReference(std::move(value)) {}

    // The caller owns the result; a class derived from this one needs its own override to be
    // copied as itself.
    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<ULongReference>());
    }
};

}  // namespace MorvaneSDK::References
