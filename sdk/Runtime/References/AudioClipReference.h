/*
 * Setting that yields an audio clip from a constant or an AudioClipVariable; a default-constructed
 * one reads as a null pointer until set.
 */
#pragma once

#include <memory>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "sdk/Runtime/References/BaseReference.h"
#include "sdk/Runtime/Variables/AudioClipVariable.h"

namespace MorvaneSDK::References {

class AudioClipReference
    : public BaseReference<std::shared_ptr<const Engine::AudioClip>, Variables::AudioClipVariable> {
public:
    AudioClipReference() = default;
    explicit AudioClipReference(std::shared_ptr<const Engine::AudioClip> value) : BaseReference(std::move(value)) {}

    // The copy shares ownership of the constant clip, and the pointer to const keeps either side
    // from altering it.
    std::unique_ptr<BaseReference<>> CreateCopy() const override {
        return CopyInto(std::make_unique<AudioClipReference>());
    }
};

}  // namespace MorvaneSDK::References
