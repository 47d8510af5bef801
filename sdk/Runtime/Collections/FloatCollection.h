/*
 * Names the collection whose elements are single-precision floats; it adds no members.
 */
#pragma once

#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class FloatCollection : public Collection<float> {};

}  // namespace MorvaneSDK::Collections
