#pragma once

#include <cstdint>

#include "engine/ui/BindableEvent.h"

namespace MorvaneSDK::Variables {

class LongEvent : public Engine::BindableEvent<std::int64_t> {};

}  // namespace MorvaneSDK::Variables
