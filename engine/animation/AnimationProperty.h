#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"

namespace Engine {

// Setters for the usual animated properties, for AnimationClip::AddCurve.
class AnimationProperty {
public:
    static AnimationClip::Setter LocalPositionX();
    static AnimationClip::Setter LocalPositionY();
    static AnimationClip::Setter LocalScaleX();
    static AnimationClip::Setter LocalScaleY();
    // x and y together (z kept): the usual uniform scale of a 2D object.
    static AnimationClip::Setter LocalScaleXY();
    static AnimationClip::Setter LocalRotation();
    // Active above 0.5; use a Constant curve.
    static AnimationClip::Setter Active();

    // A component of type C on the bound object (skipped when it has none):
    //   AnimationProperty::Of<SpriteRenderer>([](SpriteRenderer& s, float a) { ... })
    template <class C, class F>
    static AnimationClip::Setter Of(F write) {
        return [write](GameObject& object, float value) {
            if (C* c = object.GetComponent<C>()) write(*c, value);
        };
    }
};

}  // namespace Engine
