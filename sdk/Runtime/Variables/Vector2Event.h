/*
 * Gives the BindableEvent of Engine::Vector2 a class name of its own.
 */
#pragma once

#include "engine/core/BindableEvent.h"
#include "engine/math/Vector2.h"

namespace MorvaneSDK::Variables {

class Vector2Event : public Engine::BindableEvent<Engine::Vector2> {};

}  // namespace MorvaneSDK::Variables
