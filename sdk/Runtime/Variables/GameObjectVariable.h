/*
 * Defines a variable that refers to a game object through an engine Handle, announced through
 * GameObjectEvent.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "sdk/Runtime/Variables/BaseVariable.h"
#include "sdk/Runtime/Variables/GameObjectEvent.h"

namespace MorvaneSDK::Variables {

class GameObjectVariable : public BaseVariable<Engine::Handle<Engine::GameObject>, GameObjectEvent> {};

}  // namespace MorvaneSDK::Variables
