/*
 * Names the collection of unsigned 64-bit integers; it adds no members.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class ULongCollection : public Collection<std::uint64_t> {};

}  // namespace MorvaneSDK::Collections
