#pragma once

#include "engine/ui/BindableEvent.h"

namespace MorvaneSDK::Variables {

class BoolEvent : public Engine::BindableEvent<bool> {};

}  // namespace MorvaneSDK::Variables
