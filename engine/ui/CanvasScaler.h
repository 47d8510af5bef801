#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {

enum class CanvasScaleMode {
    // One canvas unit is ScaleFactor() screen pixels.
    ConstantPixelSize,
    // The canvas is sized from a reference resolution (ScreenMatchMode says how).
    ScaleWithScreenSize,
};

enum class CanvasScreenMatchMode {
    // Blends, in log space, between fitting the reference width (0) and height (1).
    MatchWidthOrHeight,
    // The whole reference resolution fits on the screen.
    Expand,
    // The reference resolution covers the whole screen.
    Shrink,
};

// Sets the scale of the screen-space canvas on its object: how many screen pixels one canvas
// unit covers. Has no effect on a world-space canvas.
class CanvasScaler : public Component {
public:
    CanvasScaleMode UiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(CanvasScaleMode mode) { uiScaleMode_ = mode; }
    // ConstantPixelSize only.
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float scale) { scaleFactor_ = scale; }
    // ScaleWithScreenSize: the resolution the layout was designed for, in canvas units.
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
    CanvasScreenMatchMode ScreenMatchMode() const { return screenMatchMode_; }
    void SetScreenMatchMode(CanvasScreenMatchMode mode) { screenMatchMode_ = mode; }
    // 0 fits the width, 1 the height; used clamped to 0..1.
    float MatchWidthOrHeight() const { return matchWidthOrHeight_; }
    void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }
    // Sprite pixels per canvas unit at scale 1 (an image's native size uses it).
    float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu; }

    // The canvas scale for a screen of this size in pixels; 1 for a degenerate setting.
    float ScaleFactorFor(Vector2 screenSize) const;

private:
    CanvasScaleMode uiScaleMode_ = CanvasScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    CanvasScreenMatchMode screenMatchMode_ = CanvasScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight_ = 0.0f;
    float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace Engine
