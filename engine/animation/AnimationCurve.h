#pragma once

#include <initializer_list>
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0.0f;  // seconds from the start of the clip
    float value = 0.0f;
};

enum class CurveInterpolation {
    Linear,
    Constant,  // holds each key's value until the next key (active flags, sprite swaps)
    Smooth,    // cubic through the keys, flat at the first and last key
};

// A float over time given by keys. Before the first key it holds the first value, after the
// last the last one; an empty curve reads 0.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys, CurveInterpolation interpolation = CurveInterpolation::Linear);
    explicit AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation = CurveInterpolation::Linear);

    static AnimationCurve Constant(float value) { return AnimationCurve({{0.0f, value}}); }
    static AnimationCurve Linear(float t0, float v0, float t1, float v1) { return AnimationCurve({{t0, v0}, {t1, v1}}); }

    // Inserts in time order; a key at the time of an existing one replaces it.
    AnimationCurve& AddKey(float time, float value);
    const std::vector<Keyframe>& Keys() const { return keys_; }
    CurveInterpolation Interpolation() const { return interpolation_; }
    void SetInterpolation(CurveInterpolation interpolation) { interpolation_ = interpolation; }

    float Evaluate(float time) const;
    // Time of the last key (0 when empty).
    float Length() const { return keys_.empty() ? 0.0f : keys_.back().time; }

private:
    float Tangent(std::size_t i) const;

    std::vector<Keyframe> keys_;
    CurveInterpolation interpolation_ = CurveInterpolation::Linear;
};

}  // namespace Engine
