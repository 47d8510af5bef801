/*
 * Names the collection of signed 16-bit integers, -32768 to 32767.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class ShortCollection : public Collection<std::int16_t> {};

}  // namespace MorvaneSDK::Collections
