/*
 * Gives the BindableEvent of the SDK's own Vector4 a class name.
 */
#pragma once

#include "engine/core/BindableEvent.h"
#include "sdk/Runtime/Types/Vector4.h"

namespace MorvaneSDK::Variables {

class Vector4Event : public Engine::BindableEvent<MorvaneSDK::Vector4> {};

}  // namespace MorvaneSDK::Variables
