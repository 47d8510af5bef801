/*
 * Setting that yields a game object handle from a constant or a GameObjectVariable, with the
 * choice made in BaseReference.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/GameObjectVariable.h"

namespace MorvaneSDK::References {

class GameObjectReference : public BaseReference<Engine::Handle<Engine::GameObject>, Variables::GameObjectVariable> {
public:
    GameObjectReference() = default;
    explicit GameObjectReference(Engine::Handle<Engine::GameObject> value) : BaseReference(std::move(value)) {}

    // Only the handle is copied, never the scene object, so the original and the copy refer to the
    // same GameObject.
    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<GameObjectReference>());
    }
};

}  // namespace MorvaneSDK::References
