/*
 * Names the bindable event that carries the engine's Color type.
 */
#pragma once

#include "engine/core/BindableEvent.h"
#include "engine/math/Color.h"

namespace MorvaneSDK::Variables {

class ColorEvent : public Engine::BindableEvent<Engine::Color> {};

}  // namespace MorvaneSDK::Variables
