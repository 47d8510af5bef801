/*
 * Setting that yields one UTF-16 code unit from a constant or a CharVariable; a character needing
 * a surrogate pair does not fit.
 */
#pragma once

#include <memory>
#include <utility>

#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/CharVariable.h"

namespace MorvaneSDK::References {

class CharReference : public BaseReference<char16_t, Variables::CharVariable> {
public:
    CharReference() = default;
    explicit CharReference(char16_t value) : BaseReference(std::move(value)) {}

    // CopyInto needs the concrete type made here; it then copies the selection flag, constant and
    // variable pointer.
    std::unique_ptr<BaseReference<>> CreateCopy() const override { return CopyInto(std::make_unique<CharReference>()); }
};

}  // namespace MorvaneSDK::References
