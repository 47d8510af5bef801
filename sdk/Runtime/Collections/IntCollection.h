/*
 * Names the collection of signed 32-bit integers; it adds no members.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class IntCollection : public Collection<std::int32_t> {};

}  // namespace MorvaneSDK::Collections
