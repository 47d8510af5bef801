#pragma once

#include "engine/ui/BindableEvent.h"
#include "sdk/Runtime/Types/Quaternion.h"

namespace MorvaneSDK::Events::Responses {

class QuaternionResponseEvent : public Engine::BindableEvent<MorvaneSDK::Quaternion> {};

}  // namespace MorvaneSDK::Events::Responses
