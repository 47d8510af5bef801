/*
 * Names the collection of two-component vectors, using the engine's Vector2 type.
 */
#pragma once

#include "engine/math/Vector2.h"
#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class Vector2Collection : public Collection<Engine::Vector2> {};

}  // namespace MorvaneSDK::Collections
