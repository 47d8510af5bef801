/*
 * Ties an audio clip event to its response list: while the component is enabled, each clip raised
 * is passed on to the response as a shared, read-only pointer.
 */
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "sdk/Runtime/Events/GameEvents/AudioClipGameEvent.h"
#include "sdk/Runtime/Events/Listeners/BaseGameEventListener.h"
#include "sdk/Runtime/Events/Responses/AudioClipResponseEvent.h"

namespace MorvaneSDK::Events::Listeners {

class AudioClipGameEventListener
    : public BaseGameEventListener<std::shared_ptr<const Engine::AudioClip>, Game_Events::AudioClipGameEvent,
                                   Responses::AudioClipResponseEvent> {};

}  // namespace MorvaneSDK::Events::Listeners
