/*
 * Pairs a 16-bit signed value with ShortVariable on top of the shared base.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/ShortVariable.h"

namespace MorvaneSDK::References {

class ShortReference : public BaseReference<std::int16_t, Variables::ShortVariable> {
public:
    ShortReference() = default;
    // Holds -32768 to 32767; a wider integer passed in parentheses wraps, so 40000 arrives as
    // -25536.
    explicit ShortReference(std::int16_t value) : BaseReference(std::move(value)) {}

    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<ShortReference>());
    }
};

}  // namespace MorvaneSDK::References
