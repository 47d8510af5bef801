/*
 * A collection asset of shared clips, which are read-only through their items.
 */
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class AudioClipCollection : public Collection<std::shared_ptr<const Engine::AudioClip>> {};

}  // namespace MorvaneSDK::Collections
