/*
 * Names the collection of handles to the engine's base Object type.
 */
#pragma once

#include "engine/core/Object.h"
#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class ObjectCollection : public Collection<Engine::Handle<Engine::Object>> {};

}  // namespace MorvaneSDK::Collections
