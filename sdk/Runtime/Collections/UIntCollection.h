/*
 * Names the collection of unsigned 32-bit integers; it adds no members.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class UIntCollection : public Collection<std::uint32_t> {};

}  // namespace MorvaneSDK::Collections
