#pragma once

#include "engine/core/Object.h"
#include "engine/ui/BindableEvent.h"

namespace MorvaneSDK::Variables {

class ObjectEvent : public Engine::BindableEvent<Engine::Handle<Engine::Object>> {};

}  // namespace MorvaneSDK::Variables
