#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Camera;
class RectTransform;
}  // namespace Engine

namespace Ricolith {

// Fits the camera to the width of the play area, sizes the in-game header and footer to the
// space above and below it, rebuilds the layout and then has the bounds measured.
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

private:
    Engine::Routine Fit();
    void AlignCamera();
    void AlignHeaderAndFooterHeightToGameplayBounds();

    bool fitDone_ = false;
};

}  // namespace Ricolith
