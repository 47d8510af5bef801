/*
 * Ties a char16_t event to its response list: while the component is enabled, each character
 * raised invokes the response.
 */
#pragma once

#include "sdk/Runtime/Events/GameEvents/CharGameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/CharResponseEvent.h"

namespace MorvaneSDK::Events::Listeners {

class CharGameEventListener
    : public BaseGameEventListener<char16_t, Game_Events::CharGameEvent, Responses::CharResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
