/*
 * Names the collection of engine handles to game objects, with no behaviour added.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class GameObjectCollection : public Collection<Engine::Handle<Engine::GameObject>> {};

}  // namespace MorvaneSDK::Collections
