/*
 * Setting that yields the SDK's own LayerMask from a constant or a LayerMaskVariable, with the
 * choice made in BaseReference.
 */
#pragma once

#include <memory>
#include <utility>

#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Types/LayerMask.h"
#include "sdk/Runtime/Variables/LayerMaskVariable.h"

namespace MorvaneSDK::References {

class LayerMaskReference : public BaseReference<MorvaneSDK::LayerMask, Variables::LayerMaskVariable> {
public:
    LayerMaskReference() = default;
    explicit LayerMaskReference(MorvaneSDK::LayerMask value) : BaseReference(std::move(value)) {}

    // Every concrete reference overrides this with its own type, since the base copy function is
    // pure virtual and CopyInto only fills an existing object.
    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<LayerMaskReference>());
    }
};

}  // namespace MorvaneSDK::References
