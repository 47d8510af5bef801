/*
 * Pairs a 16-bit unsigned value with UShortVariable on top of the shared base.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/UShortVariable.h"

namespace MorvaneSDK::References {

class UShortReference : public BaseReference<std::uint16_t, Variables::UShortVariable> {
public:
    UShortReference() = default;
    // Holds 0 to 65535; other integers passed in parentheses wrap modulo 65536, so 70000 arrives
    // as 4464.
    explicit UShortReference(std::uint16_t value) : BaseReference(std::move(value)) {}

    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<UShortReference>());
    }
};

}  // namespace MorvaneSDK::References
