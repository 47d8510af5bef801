/*
 * Names the collection of unsigned 16-bit integers, 0 to 65535.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class UShortCollection : public Collection<std::uint16_t> {};

}  // namespace MorvaneSDK::Collections
