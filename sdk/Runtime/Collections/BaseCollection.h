#pragma once

#include <any>
#include <cstddef>
#include <typeindex>

#include "engine/core/Asset.h"

namespace MorvaneSDK::Collections {

// The untyped face of a collection asset. Indices outside the list are caller errors.
class BaseCollection : public Engine::Asset {
public:
    virtual std::type_index Type() const = 0;
    virtual std::size_t Count() const = 0;
    virtual std::any GetAt(std::size_t index) const = 0;
    // The value must hold the collection's item kind.
    virtual void SetAt(std::size_t index, const std::any& value) = 0;
    virtual bool ContainsAny(const std::any& value) const = 0;

protected:
    BaseCollection() = default;
};

}  // namespace MorvaneSDK::Collections
