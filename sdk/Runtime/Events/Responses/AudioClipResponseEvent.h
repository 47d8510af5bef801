/*
 * Bindable event carrying a shared pointer to a const clip, so handlers cannot modify it through
 * that pointer.
 */
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Events::Responses {

class AudioClipResponseEvent : public Engine::BindableEvent<std::shared_ptr<const Engine::AudioClip>> {};

}  // namespace MorvaneSDK::Events::Responses
