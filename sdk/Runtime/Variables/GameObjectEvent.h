#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/BindableEvent.h"

namespace MorvaneSDK::Variables {

class GameObjectEvent : public Engine::BindableEvent<Engine::Handle<Engine::GameObject>> {};

}  // namespace MorvaneSDK::Variables
