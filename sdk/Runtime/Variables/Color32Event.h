/*
 * Names the bindable event that carries the SDK's own Color32 type.
 */
#pragma once

#include "engine/core/BindableEvent.h"
#include "sdk/Runtime/Types/Color32.h"

namespace MorvaneSDK::Variables {

class Color32Event : public Engine::BindableEvent<MorvaneSDK::Color32> {};

}  // namespace MorvaneSDK::Variables
