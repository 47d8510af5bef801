#pragma once

#include <vector>

#include "engine/json/Json.h"
#include "engine/math/Color.h"

namespace Engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;  // 0..1
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;  // 0..1
};

enum class GradientMode {
    Blend,  // linear between neighbouring keys
    Fixed,  // the colour of the first key at or after t
};

// A colour ramp over 0..1: colour keys and alpha keys, evaluated separately. The default
// gradient is opaque white.
class Gradient {
public:
    Gradient();
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);
    // Two colour keys at 0 and 1, alpha from the colours.
    static Gradient FromTo(Color from, Color to);

    // Keys are kept sorted by time; an empty list keeps one white (or opaque) key.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& ColorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return alphaKeys_; }
    GradientMode Mode() const { return mode_; }
    void SetMode(GradientMode mode) { mode_ = mode; }

    // t is clamped to [0, 1]; NaN reads as 0.
    Color Evaluate(float t) const;

    // {"mode": "Blend"|"Fixed", "colorKeys": [{"color": "#RRGGBB" or [r, g, b(, a)], "time": t}],
    //  "alphaKeys": [{"alpha": a, "time": t}]}; absent members keep their values.
    friend void from_json(const Json& json, Gradient& gradient);
    friend void to_json(Json& json, const Gradient& gradient);

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
    GradientMode mode_ = GradientMode::Blend;
};

}  // namespace Engine
