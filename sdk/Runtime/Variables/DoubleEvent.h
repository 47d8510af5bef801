#pragma once

#include "engine/ui/BindableEvent.h"

namespace MorvaneSDK::Variables {

class DoubleEvent : public Engine::BindableEvent<double> {};

}  // namespace MorvaneSDK::Variables
