/*
 * Names the event type that hands receivers a shared, modifiable animation curve.
 */
#pragma once

#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/BindableEvent.h"

namespace MorvaneSDK::Variables {

class AnimationCurveEvent : public Engine::BindableEvent<std::shared_ptr<Engine::AnimationCurve>> {};

}  // namespace MorvaneSDK::Variables
