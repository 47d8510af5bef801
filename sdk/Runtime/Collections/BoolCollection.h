/*
 * A collection asset of bools, stored in the packed std::vector<bool>.
 */
#pragma once

#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class BoolCollection : public Collection<bool> {};

}  // namespace MorvaneSDK::Collections
