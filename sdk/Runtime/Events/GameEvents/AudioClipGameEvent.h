/*
 * An event asset whose raises carry a shared pointer to a clip that receivers cannot modify.
 */
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "sdk/Runtime/Events/GameEvents/GameEventBase.h"

namespace MorvaneSDK::Events::Game_Events {

class AudioClipGameEvent : public GameEventBase<std::shared_ptr<const Engine::AudioClip>> {};

}  // namespace MorvaneSDK::Events::Game_Events
