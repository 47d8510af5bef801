/*
 * A collection asset whose items are the SDK's own Color32 values.
 */
#pragma once

#include "sdk/Runtime/Collections/Collection.h"
#include "sdk/Runtime/Types/Color32.h"

namespace MorvaneSDK::Collections {

class Color32Collection : public Collection<MorvaneSDK::Color32> {};

}  // namespace MorvaneSDK::Collections
