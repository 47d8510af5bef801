/*
 * Names the bindable event that carries a double for DoubleVariable.
 */
#pragma once

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Variables {

class DoubleEvent : public Engine::BindableEvent<double> {};

}  // namespace MorvaneSDK::Variables
