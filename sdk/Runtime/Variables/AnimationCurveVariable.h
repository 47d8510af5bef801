/*
 * A variable holding a shared curve, compared by identity: editing the same curve in place raises
 * nothing.
 */
#pragma once

#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "sdk/Runtime/Variables/AnimationCurveEvent.h"
#include "sdk/Runtime/Variables/BaseVariable.h"

namespace MorvaneSDK::Variables {

class AnimationCurveVariable : public BaseVariable<std::shared_ptr<Engine::AnimationCurve>, AnimationCurveEvent> {};

}  // namespace MorvaneSDK::Variables
