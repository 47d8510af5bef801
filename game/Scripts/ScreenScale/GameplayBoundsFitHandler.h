#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Ricolith {

// Fits the camera to the width of the play area, sizes the in-game header and footer to the
// space above and below it, rebuilds the layout and then has the bounds measured.
// The bars get at least their least heights: where the space between the play area and the
// header's and footer's outer edges (the safe area above the banner) would be shorter, the
// camera shows more (a larger half-height) and moves the play area up or down, as little as it
// can; otherwise the camera's y stays.
class GameplayBoundsFitHandler final : public Engine::Component {
public:
    // World units: the smallest orthographic half-height.
    static constexpr float HorizontalScaleLimit = 5.2f;

    // Starts the fit routine: one step in each of the four frames that follow.
    void AdjustCameraToFitWidth();
    bool IsFitDone() const { return fitDone_; }

    // Scene data.
    Engine::RectTransform* _uiHeader = nullptr;
    Engine::RectTransform* _uiFooter = nullptr;
    Engine::RectTransform* _canvasRect = nullptr;
    Engine::Camera* _mainCamera = nullptr;
    Engine::Transform* upperBound = nullptr;
    // Canvas units; 0 leaves a bar whatever room the width fit gives it.
    float _minHeaderHeight = 0.0f;
    float _minFooterHeight = 0.0f;

private:
    Engine::Routine Fit();
    void AlignCamera();
    void KeepRoomForTheBars();
    void AlignHeaderAndFooterHeightToGameplayBounds();

    bool fitDone_ = false;
};

}  // namespace Ricolith
