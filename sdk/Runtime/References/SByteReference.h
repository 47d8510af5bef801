/*
 * Pairs an 8-bit signed value with SByteVariable on top of the shared base.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/SByteVariable.h"

namespace MorvaneSDK::References {

class SByteReference : public BaseReference<std::int8_t, Variables::SByteVariable> {
public:
    SByteReference() = default;
    // Holds -128 to 127; a wider integer passed in parentheses wraps, so 200 arrives as -56.
    explicit SByteReference(std::int8_t value) : BaseReference(std::move(value)) {}

    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<SByteReference>());
    }
};

}  // namespace MorvaneSDK::References
