/*
 * Pairs a shared pointer to SceneInfo with SceneVariable on top of the shared base.
 */
#pragma once

#include <memory>
#include <utility>

#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/SceneInfo.h"
#include "sdk/Runtime/Variables/SceneVariable.h"

namespace MorvaneSDK::References {

class SceneReference
    : public BaseReference<std::shared_ptr<MorvaneSDK::Variables::SceneInfo>, Variables::SceneVariable> {
public:
    SceneReference() = default;
    // The caller's other pointers keep sharing the same SceneInfo; moving the parameter on saves a
    // reference count change, and null is accepted here.
    explicit SceneReference(std::shared_ptr<MorvaneSDK::Variables::SceneInfo> value)
        : BaseReference(std::move(value)) {}

    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<SceneReference>());
    }
};

}  // namespace MorvaneSDK::References
