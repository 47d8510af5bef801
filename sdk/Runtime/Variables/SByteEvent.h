#pragma once

#include <cstdint>

#include "engine/ui/BindableEvent.h"

namespace MorvaneSDK::Variables {

class SByteEvent : public Engine::BindableEvent<std::int8_t> {};

}  // namespace MorvaneSDK::Variables
