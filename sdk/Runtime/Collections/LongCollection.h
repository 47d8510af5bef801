/*
 * Names the collection of signed 64-bit integers; it adds no members.
 */
#pragma once

#include <cstdint>

#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class LongCollection : public Collection<std::int64_t> {};

}  // namespace MorvaneSDK::Collections
