#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class Vector2ResponseEvent : public Engine::BindableEvent<Engine::Vector2> {};

}  // namespace MorvaneSDK::Events::Responses
