#pragma once

#include "engine/core/BindableEvent.h"
#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"

namespace MorvaneSDK::Events::Listeners {

// The untyped listener: its event may be any event asset (a GameEvent, a typed event or a
// variable); its response takes no argument.
class GameEventListener : public BaseGameEventListener<Game_Events::GameEventBase<>, Engine::BindableEvent<>> {};

}  // namespace MorvaneSDK::Events::Listeners
