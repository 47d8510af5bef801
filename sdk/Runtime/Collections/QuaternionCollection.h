/*
 * Names the collection of quaternions, using the SDK's own Quaternion type.
 */
#pragma once

#include "sdk/Runtime/Collections/Collection.h"
#include "sdk/Runtime/Types/Quaternion.h"

namespace MorvaneSDK::Collections {

class QuaternionCollection : public Collection<MorvaneSDK::Quaternion> {};

}  // namespace MorvaneSDK::Collections
