/*
 * A collection asset of unsigned bytes, each 0 to 255.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class ByteCollection : public Collection<std::uint8_t> {};

}  // namespace MorvaneSDK::Collections
