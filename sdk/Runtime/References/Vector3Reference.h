/*
 * Pairs the engine's Vector3 with Vector3Variable on top of the shared base.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/math/Vector3.h"
#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/Vector3Variable.h"

namespace MorvaneSDK::References {

class Vector3Reference : public BaseReference<Engine::Vector3, Variables::Vector3Variable> {
public:
    Vector3Reference() = default;
    explicit Vector3Reference(Engine::Vector3 value) : BaseReference(std::move(value)) {}

    // CopyInto receives a default-built Vector3Reference, which is why the default constructor
    // must stay available.
    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<Vector3Reference>());
    }
};

}  // namespace MorvaneSDK::References
