#pragma once

#include "engine/math/Color.h"
#include "engine/ui/BindableEvent.h"

namespace MorvaneSDK::Variables {

class ColorEvent : public Engine::BindableEvent<Engine::Color> {};

}  // namespace MorvaneSDK::Variables
