/*
 * Pairs a 64-bit signed value with LongVariable through the shared base and adds only construction
 * and copying.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/LongVariable.h"

namespace MorvaneSDK::References {

class LongReference : public BaseReference<std::int64_t, Variables::LongVariable> {
public:
    LongReference() = default;
    explicit LongReference(std::int64_t value) : BaseReference(std::move(value)) {}

    // Builds a new LongReference, so the copy keeps its concrete type behind the base pointer.
    std::unique_ptr<BaseReference<>> CreateCopy() const override { return CopyInto(std::make_unique<LongReference>()); }
};

}  // namespace MorvaneSDK::References
