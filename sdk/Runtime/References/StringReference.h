/*
 * Pairs optional text with StringVariable on top of the shared base.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/StringVariable.h"

namespace MorvaneSDK::References {

class StringReference : public BaseReference<std::optional<std::string>, Variables::StringVariable> {
public:
    StringReference() = default;
    // An empty optional (no text) and an empty string are different values, and both can be
    // passed; the move spares a second string copy.
    explicit StringReference(std::optional<std::string> value) : BaseReference(std::move(value)) {}

    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<StringReference>());
    }
};

}  // namespace MorvaneSDK::References
