/*
 * Pairs the engine's Vector2 with Vector2Variable on top of the shared base.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/math/Vector2.h"
#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/Vector2Variable.h"

namespace MorvaneSDK::References {

class Vector2Reference : public BaseReference<Engine::Vector2, Variables::Vector2Variable> {
public:
    Vector2Reference() = default;
    // Explicit, so a bare vector never turns into a reference unasked, for example in a function
    // argument.
    explicit Vector2Reference(Engine::Vector2 value) : BaseReference(std::move(value)) {}

    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<Vector2Reference>());
    }
};

}  // namespace MorvaneSDK::References
