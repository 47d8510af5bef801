/*
 * Pairs an engine object handle with ObjectVariable by way of the shared base, adding construction
 * and a copy of the right type.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/ObjectVariable.h"

namespace MorvaneSDK::References {

class ObjectReference : public BaseReference<Engine::Handle<Engine::Object>, Variables::ObjectVariable> {
public:
    ObjectReference() = default;
    explicit ObjectReference(Engine::Handle<Engine::Object> value) : BaseReference(std::move(value)) {}

    // Overridden here because the base pointer alone can't say which concrete class to build.
    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<ObjectReference>());
    }
};

}  // namespace MorvaneSDK::References
