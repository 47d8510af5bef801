/*
 * Stores curves bound to setters and writes their values at a given time. Sample keeps no playback
 * state, so the caller owns the time and one clip can serve several objects.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

AnimationClip::AnimationClip(std::string name, WrapMode wrap) : name_(std::move(name)), wrap_(wrap) {}

AnimationClip& AnimationClip::AddCurve(std::string path, AnimationCurve curve, Setter setter) {
    bindings_.push_back({std::move(path), std::move(curve), std::move(setter)});
    return *this;
}

AnimationClip& AnimationClip::SetLength(float seconds) {
    // Clamped to zero because a negative length means it is taken from the curves.
    length_ = std::max(0.0f, seconds);
    return *this;
}

AnimationClip& AnimationClip::SetWrap(WrapMode wrap) {
    wrap_ = wrap;
    return *this;
}

float AnimationClip::Length() const {
    if (length_ >= 0.0f) return length_;
    float longest = 0.0f;
    for (const Binding& b : bindings_) longest = std::max(longest, b.curve.Length());
    return longest;
}

void AnimationClip::Sample(GameObject& root, float time) const {
    const float length = Length();
    // With length 2, time 5 becomes 5 - 2 * 2 = 1, and exactly 2 wraps to 0. A zero length goes to
    // the clamp instead, avoiding a division by zero.
    if (IsLooping() && length > 0.0f) time = time - std::floor(time / length) * length;
    else time = std::clamp(time, 0.0f, length);
    for (const Binding& b : bindings_) {
        if (!b.setter) continue;
        GameObject* object = &root;
        if (!b.path.empty()) {
            // Looked up on every sample, so children added or removed between samples are taken
            // into account.
            Transform* child = root.transform().Find(b.path);
            if (!child) continue;
            object = &child->gameObject();
        }
        b.setter(*object, b.curve.Evaluate(time));
    }
}

}  // namespace Engine
