#pragma once

#include "engine/core/Object.h"
#include "engine/ui/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class ObjectResponseEvent : public Engine::BindableEvent<Engine::Handle<Engine::Object>> {};

}  // namespace MorvaneSDK::Events::Responses
