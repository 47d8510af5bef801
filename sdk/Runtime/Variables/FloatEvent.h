#pragma once

#include "engine/ui/BindableEvent.h"

namespace MorvaneSDK::Variables {

class FloatEvent : public Engine::BindableEvent<float> {};

}  // namespace MorvaneSDK::Variables
