/*
 * An event asset whose typed raises carry a quaternion of the SDK's own type.
 */
#pragma once

#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"
#include "sdk/Runtime/Types/Quaternion.h"

namespace MorvaneSDK::Events::Game_Events {

class QuaternionGameEvent : public GameEventBase<MorvaneSDK::Quaternion> {};

}  // namespace MorvaneSDK::Events::Game_Events
