/*
 * Names the collection of optional strings: an absent element differs from an empty one.
 */
#pragma once

#include <optional>
#include <string>

#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class StringCollection : public Collection<std::optional<std::string>> {};

}  // namespace MorvaneSDK::Collections
