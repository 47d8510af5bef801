/*
 * A collection asset of single 16-bit UTF-16 code units.
 */
#pragma once

#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class CharCollection : public Collection<char16_t> {};

}  // namespace MorvaneSDK::Collections
