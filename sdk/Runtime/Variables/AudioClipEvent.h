/*
 * Names the event type that hands receivers a shared, read-only audio clip.
 */
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Variables {

class AudioClipEvent : public Engine::BindableEvent<std::shared_ptr<const Engine::AudioClip>> {};

}  // namespace MorvaneSDK::Variables
