/*
 * Setting that yields an Engine::Color from a constant or a ColorVariable, with the choice made in
 * BaseReference.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/math/Color.h"
#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/ColorVariable.h"

namespace MorvaneSDK::References {

class ColorReference : public BaseReference<Engine::Color, Variables::ColorVariable> {
public:
    ColorReference() = default;
    explicit ColorReference(Engine::Color value) : BaseReference(std::move(value)) {}

    // The constant becomes independent in the copy, while an assigned ColorVariable stays shared
    // by both.
    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<ColorReference>());
    }
};

}  // namespace MorvaneSDK::References
