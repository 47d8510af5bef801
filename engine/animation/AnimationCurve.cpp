/*
 * Keeps keyframes sorted by time, with one key per time, and reads a float from them at a given
 * time. Both constructors pass their keys through AddKey, so the order holds however the keys
 * arrive. Evaluate depends on it for its binary search and, in Smooth mode, asks Tangent for the
 * slopes at the two keys around the time.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace Engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys, CurveInterpolation interpolation)
    : AnimationCurve(std::vector<Keyframe>(keys), interpolation) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation)
    : interpolation_(interpolation) {
    for (const Keyframe& k : keys) AddKey(k.time, k.value);
}

AnimationCurve& AnimationCurve::AddKey(float time, float value) {
    // Finds the first key not earlier than time: either the one to overwrite or the one to insert
    // before.
    auto it = std::lower_bound(keys_.begin(), keys_.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == time) it->value = value;
    else keys_.insert(it, Keyframe{time, value});
    return *this;
}

float AnimationCurve::Tangent(std::size_t i) const {
    if (i == 0 || i + 1 >= keys_.size()) return 0.0f;
    const Keyframe& a = keys_[i - 1];
    const Keyframe& b = keys_[i + 1];
    // Slope between the two neighbours; the key's own value plays no part. Keys (0, 0), (1, 5),
    // (2, 4) give the middle one (4 - 0) / (2 - 0) = 2.
    return (b.value - a.value) / (b.time - a.time);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (!(time > keys_.front().time)) return keys_.front().value;  // also NaN
    if (time >= keys_.back().time) return keys_.back().value;
    auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    // The early returns leave a time strictly between the first and last key, so i and i + 1 are
    // both valid. With keys at 0, 1 and 3 and time 2, next is index 2, i is 1 and u is 0.5.
    const std::size_t i = static_cast<std::size_t>(next - keys_.begin()) - 1;
    const Keyframe& a = keys_[i];
    const Keyframe& b = keys_[i + 1];
    const float span = b.time - a.time;
    const float u = (time - a.time) / span;
    switch (interpolation_) {
        case CurveInterpolation::Constant: return a.value;
        case CurveInterpolation::Linear: return a.value + (b.value - a.value) * u;
        case CurveInterpolation::Smooth: {
            // Cubic Hermite with tangents from the neighbouring keys.
            const float u2 = u * u;
            const float u3 = u2 * u;
            const float h00 = 2 * u3 - 3 * u2 + 1;
            const float h10 = u3 - 2 * u2 + u;
            const float h01 = -2 * u3 + 3 * u2;
            const float h11 = u3 - u2;
            // Tangents are per second while u runs from 0 to 1 over the segment, so span converts
            // them.
            return h00 * a.value + h10 * span * Tangent(i) + h01 * b.value + h11 * span * Tangent(i + 1);
        }
    }
    return a.value;
}

}  // namespace Engine
