/*
 * Names the bindable event that carries one UTF-16 code unit.
 */
#pragma once

#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Variables {

class CharEvent : public Engine::BindableEvent<char16_t> {};

}  // namespace MorvaneSDK::Variables
