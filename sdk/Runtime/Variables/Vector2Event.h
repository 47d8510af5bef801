#pragma once

#include "engine/math/Vector2.h"
#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Variables {

class Vector2Event : public Engine::BindableEvent<Engine::Vector2> {};

}  // namespace MorvaneSDK::Variables
