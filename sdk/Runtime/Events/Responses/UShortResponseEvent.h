#pragma once

#include <cstdint>

#include "engine/ui/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class UShortResponseEvent : public Engine::BindableEvent<std::uint16_t> {};

}  // namespace MorvaneSDK::Events::Responses
