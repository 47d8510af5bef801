/*
 * Names the bindable event that carries the SDK's own Quaternion type.
 */
#pragma once

#include "engine/core/BindableEvent.h"
#include "sdk/Runtime/Types/Quaternion.h"

namespace MorvaneSDK::Variables {

class QuaternionEvent : public Engine::BindableEvent<MorvaneSDK::Quaternion> {};

}  // namespace MorvaneSDK::Variables
