/*
 * Bindable event carrying the engine's three-component vector, the response type of
 * Vector3GameEventListener.
 */
#pragma once

#include "engine/core/BindableEvent.h"
#include "engine/math/Vector3.h"

namespace MorvaneSDK::Events::Responses {

class Vector3ResponseEvent : public Engine::BindableEvent<Engine::Vector3> {};

}  // namespace MorvaneSDK::Events::Responses
