/*
 * A variable holding a shared read-only clip; assigning a different clip object counts as a
 * change.
 */
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "sdk/Runtime/Variables/AudioClipEvent.h"
#include "sdk/Runtime/Variables/BaseVariable.h"

namespace MorvaneSDK::Variables {

class AudioClipVariable : public BaseVariable<std::shared_ptr<const Engine::AudioClip>, AudioClipEvent> {};

}  // namespace MorvaneSDK::Variables
