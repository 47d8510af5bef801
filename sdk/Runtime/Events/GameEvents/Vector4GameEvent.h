/*
 * An event asset whose typed raises carry a four-component vector of the SDK's type.
 */
#pragma once

#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"
#include "sdk/Runtime/Types/Vector4.h"

namespace MorvaneSDK::Events::Game_Events {

class Vector4GameEvent : public GameEventBase<MorvaneSDK::Vector4> {};

}  // namespace MorvaneSDK::Events::Game_Events
