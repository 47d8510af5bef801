#pragma once

#include "engine/ui/BindableEvent.h"

namespace MorvaneSDK::Variables {

class CharEvent : public Engine::BindableEvent<char16_t> {};

}  // namespace MorvaneSDK::Variables
