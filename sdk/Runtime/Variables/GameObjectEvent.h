/*
 * Names the bindable event that carries a game object as an engine Handle.
 */
#pragma once

#include "engine/core/BindableEvent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace MorvaneSDK::Variables {

class GameObjectEvent : public Engine::BindableEvent<Engine::Handle<Engine::GameObject>> {};

}  // namespace MorvaneSDK::Variables
