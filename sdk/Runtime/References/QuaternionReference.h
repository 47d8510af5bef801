/*
 * Pairs the SDK's own Quaternion with QuaternionVariable, leaving everything but construction and
 * copying to the base.
 */
#pragma once

#include <memory>
#include <utility>

#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Types/Quaternion.h"
#include "sdk/Runtime/Variables/QuaternionVariable.h"

namespace MorvaneSDK::References {

class QuaternionReference : public BaseReference<MorvaneSDK::Quaternion, Variables::QuaternionVariable> {
public:
    QuaternionReference() = default;
    // The value is taken unnormalised; a default Quaternion is all zeros, not Identity() with its
    // w of 1.
    explicit QuaternionReference(MorvaneSDK::Quaternion value) : BaseReference(std::move(value)) {}

    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<QuaternionReference>());
    }
};

}  // namespace MorvaneSDK::References
