/*
 * Setting that yields an animation curve from a constant or an AnimationCurveVariable; all reading
 * and writing rules come from BaseReference.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/animation/AnimationCurve.h"
#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/AnimationCurveVariable.h"

namespace MorvaneSDK::References {

class AnimationCurveReference
    : public BaseReference<std::shared_ptr<Engine::AnimationCurve>, Variables::AnimationCurveVariable> {
public:
    AnimationCurveReference() = default;
    explicit AnimationCurveReference(std::shared_ptr<Engine::AnimationCurve> value) : BaseReference(std::move(value)) {}

    // Copies the pointer, not the curve: both references share one mutable curve, so editing its
    // keys through either shows in both.
    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<AnimationCurveReference>());
    }
};

}  // namespace MorvaneSDK::References
