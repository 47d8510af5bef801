/*
 * Names the collection of three-component vectors, using the engine's Vector3 type.
 */
#pragma once

#include "engine/math/Vector3.h"
#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class Vector3Collection : public Collection<Engine::Vector3> {};

}  // namespace MorvaneSDK::Collections
