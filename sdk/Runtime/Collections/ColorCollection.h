/*
 * A collection asset whose items are the engine's own Color values.
 */
#pragma once

#include "engine/math/Color.h"
#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class ColorCollection : public Collection<Engine::Color> {};

}  // namespace MorvaneSDK::Collections
