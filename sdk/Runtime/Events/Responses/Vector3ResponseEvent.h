#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class Vector3ResponseEvent : public Engine::BindableEvent<Engine::Vector3> {};

}  // namespace MorvaneSDK::Events::Responses
