/*
 * Setting that yields an unsigned 8-bit number from a constant or a ByteVariable, with the choice
 * made in BaseReference.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/ByteVariable.h"

namespace MorvaneSDK::References {

class ByteReference : public BaseReference<std::uint8_t, Variables::ByteVariable> {
public:
    ByteReference() = default;
    // Selects the constant, so ByteReference(0) counts as defined while a default-constructed one
    // does not.
    explicit ByteReference(std::uint8_t value) : BaseReference(std::move(value)) {}

    std::unique_ptr<BaseReference<>> CreateCopy() const override { return CopyInto(std::make_unique<ByteReference>()); }
};

}  // namespace MorvaneSDK::References
