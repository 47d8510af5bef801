/*
 * A collection asset whose items are shared curves, so a copied item is the same curve.
 */
#pragma once

#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "sdk/Runtime/Collections/Collection.h"

namespace MorvaneSDK::Collections {

class AnimationCurveCollection : public Collection<std::shared_ptr<Engine::AnimationCurve>> {};

}  // namespace MorvaneSDK::Collections
