/*
 * Names the bindable event that carries a bool for BoolVariable.
 */
#pragma once

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Variables {

class BoolEvent : public Engine::BindableEvent<bool> {};

}  // namespace MorvaneSDK::Variables
