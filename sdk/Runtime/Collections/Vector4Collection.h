/*
 * Names the collection of four-component vectors, using the SDK's own Vector4.
 */
#pragma once

#include "sdk/Runtime/Collections/Collection.h"
#include "sdk/Runtime/Types/Vector4.h"

namespace MorvaneSDK::Collections {

class Vector4Collection : public Collection<MorvaneSDK::Vector4> {};

}  // namespace MorvaneSDK::Collections
