/*
 * Turns a screen size into pixels per canvas unit, from a fixed factor or from the ratios to the
 * reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

float CanvasScaler::ScaleFactorFor(Vector2 screen) const {
    if (uiScaleMode_ == CanvasScaleMode::ConstantPixelSize) return scaleFactor_ > 0.0f ? scaleFactor_ : 1.0f;
    const Vector2 ref = referenceResolution_;
    // Keeps the divisions and logarithms below defined.
    if (ref.x <= 0.0f || ref.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f) return 1.0f;
    const float sx = screen.x / ref.x, sy = screen.y / ref.y;
    switch (screenMatchMode_) {
        case CanvasScreenMatchMode::Expand:
            return std::min(sx, sy);
        case CanvasScreenMatchMode::Shrink:
            return std::max(sx, sy);
        case CanvasScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // Averaging logarithms treats doubling and halving as opposites: ratios 2 and 0.5 at match 0.5
    // give 1, where a plain average gives 1.25.
    const float weighted = Mathf::Lerp(std::log2(sx), std::log2(sy), Mathf::Clamp01(matchWidthOrHeight_));
    return std::exp2(weighted);
}

}  // namespace Engine
