/*
 * Bindable event carrying the engine's two-component vector, the response type of
 * Vector2GameEventListener.
 */
#pragma once

#include "engine/core/BindableEvent.h"
#include "engine/math/Vector2.h"

namespace MorvaneSDK::Events::Responses {

class Vector2ResponseEvent : public Engine::BindableEvent<Engine::Vector2> {};

}  // namespace MorvaneSDK::Events::Responses
