/*
 * Setting that yields the SDK's own Color32 from a constant or a Color32Variable, with the choice
 * made in BaseReference.
 */
#pragma once

#include <memory>
#include <utility>

#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Types/Color32.h"
#include "sdk/Runtime/Variables/Color32Variable.h"

namespace MorvaneSDK::References {

class Color32Reference : public BaseReference<MorvaneSDK::Color32, Variables::Color32Variable> {
public:
    Color32Reference() = default;
    explicit Color32Reference(MorvaneSDK::Color32 value) : BaseReference(std::move(value)) {}

    // The constant is duplicated but an assigned variable is shared, so writes through that
    // variable are seen by both references.
    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<Color32Reference>());
    }
};

}  // namespace MorvaneSDK::References
