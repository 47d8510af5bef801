/*
 * Names the bindable event that carries an engine Object by Handle.
 */
#pragma once

#include "engine/core/BindableEvent.h"
#include "engine/core/Object.h"

namespace MorvaneSDK::Variables {

class ObjectEvent : public Engine::BindableEvent<Engine::Handle<Engine::Object>> {};

}  // namespace MorvaneSDK::Variables
