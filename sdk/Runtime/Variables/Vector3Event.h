/*
 * Gives the BindableEvent of Engine::Vector3 a class name of its own.
 */
#pragma once

#include "engine/core/BindableEvent.h"
#include "engine/math/Vector3.h"

namespace MorvaneSDK::Variables {

class Vector3Event : public Engine::BindableEvent<Engine::Vector3> {};

}  // namespace MorvaneSDK::Variables
