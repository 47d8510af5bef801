#pragma once

#include "engine/math/Vector3.h"
#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Variables {

class Vector3Event : public Engine::BindableEvent<Engine::Vector3> {};

}  // namespace MorvaneSDK::Variables
