#pragma once

#include <cstdint>

#include "engine/ui/BindableEvent.h"

namespace MorvaneSDK::Variables {

class UShortEvent : public Engine::BindableEvent<std::uint16_t> {};

}  // namespace MorvaneSDK::Variables
