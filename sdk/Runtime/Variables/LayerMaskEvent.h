/*
 * Names the bindable event that carries the SDK's own LayerMask type.
 */
#pragma once

#include "engine/core/BindableEvent.h"
#include "sdk/Runtime/Types/LayerMask.h"

namespace MorvaneSDK::Variables {

class LayerMaskEvent : public Engine::BindableEvent<MorvaneSDK::LayerMask> {};

}  // namespace MorvaneSDK::Variables
