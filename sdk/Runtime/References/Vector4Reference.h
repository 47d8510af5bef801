/*
 * Pairs the SDK's own Vector4, not an engine type, with Vector4Variable on top of the shared base.
 */
#pragma once

#include <memory>
#include <utility>

#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Types/Vector4.h"
#include "sdk/Runtime/Variables/Vector4Variable.h"

namespace MorvaneSDK::References {

class Vector4Reference : public BaseReference<MorvaneSDK::Vector4, Variables::Vector4Variable> {
public:
    Vector4Reference() = default;
    explicit Vector4Reference(MorvaneSDK::Vector4 value) : BaseReference(std::move(value)) {}

    // Returned through the non-generic base, so callers can copy without knowing the value type.
    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<Vector4Reference>());
    }
};

}  // namespace MorvaneSDK::References
