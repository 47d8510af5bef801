/*
 * Builds the callbacks that write an animated float to a game object. They capture nothing and get
 * the object as an argument, so one setter can serve many objects. The position and scale setters
 * read the whole vector, replace the animated part and write it back, which keeps the other axes.
 */
#include "engine/animation/AnimationProperty.h"

#include "engine/core/Transform.h"

namespace Engine {

AnimationClip::Setter AnimationProperty::LocalPositionX() {
    return [](GameObject& o, float v) {
        Vector3 p = o.transform().LocalPosition();
        p.x = v;
        o.transform().SetLocalPosition(p);
    };
}

AnimationClip::Setter AnimationProperty::LocalPositionY() {
    return [](GameObject& o, float v) {
        Vector3 p = o.transform().LocalPosition();
        p.y = v;
        o.transform().SetLocalPosition(p);
    };
}

AnimationClip::Setter AnimationProperty::LocalScaleX() {
    return [](GameObject& o, float v) {
        Vector3 s = o.transform().LocalScale();
        s.x = v;
        o.transform().SetLocalScale(s);
    };
}

AnimationClip::Setter AnimationProperty::LocalScaleY() {
    return [](GameObject& o, float v) {
        Vector3 s = o.transform().LocalScale();
        s.y = v;
        o.transform().SetLocalScale(s);
    };
}

AnimationClip::Setter AnimationProperty::LocalScaleXY() {
    return [](GameObject& o, float v) {
        Vector3 s = o.transform().LocalScale();
        s.x = v;
        s.y = v;
        o.transform().SetLocalScale(s);
    };
}

AnimationClip::Setter AnimationProperty::LocalRotation() {
    return [](GameObject& o, float v) { o.transform().SetLocalRotation(v); };
}

AnimationClip::Setter AnimationProperty::Active() {
    return [](GameObject& o, float v) {
        // Strictly above, so exactly 0.5 and NaN both mean inactive.
        const bool active = v > 0.5f;
        // Samples repeat the same value frame after frame; the test limits SetActive to real
        // changes of the object's own flag.
        if (o.ActiveSelf() != active) o.SetActive(active);
    };
}

}  // namespace Engine
