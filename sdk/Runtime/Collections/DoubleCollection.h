/*
 * A collection asset whose items are double-precision floating-point numbers.
 */
#pragma once

#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class DoubleCollection : public Collection<double> {};

}  // namespace MorvaneSDK::Collections
