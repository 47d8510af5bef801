#pragma once

#include "engine/ui/BindableEvent.h"
#include "sdk/Runtime/Types/Vector4.h"

namespace MorvaneSDK::Variables {

class Vector4Event : public Engine::BindableEvent<MorvaneSDK::Vector4> {};

}  // namespace MorvaneSDK::Variables
