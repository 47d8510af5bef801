#pragma once

#include "engine/ui/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class DoubleResponseEvent : public Engine::BindableEvent<double> {};

}  // namespace MorvaneSDK::Events::Responses
