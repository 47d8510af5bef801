/*
 * Names the collection of signed 8-bit integers, -128 to 127.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class SByteCollection : public Collection<std::int8_t> {};

}  // namespace MorvaneSDK::Collections
