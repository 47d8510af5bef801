/*
 * Bindable event carrying a general engine object handle, the response type of
 * ObjectGameEventListener.
 */
#pragma once

#include "engine/core/BindableEvent.h"
#include "engine/core/Object.h"

namespace MorvaneSDK::Events::Responses {

class ObjectResponseEvent : public Engine::BindableEvent<Engine::Handle<Engine::Object>> {};

}  // namespace MorvaneSDK::Events::Responses
