#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Ricolith {

// Tracks one touch while the game runs and no ball is in flight; switches multi-touch off for
// the whole game.
class DragHandler final : public Engine::Component {
public:
    static inline DragHandler* instance = nullptr;

    DragHandler();
    ~DragHandler() override;

    float DistanceBetweenStartTouchPointAndCurrentTouchPoint() const { return (startTouchPoint - currentTouchPoint).Magnitude(); }
    float DistanceBetweenLastFrameAndNewFrameMousePositionOnXAxis() const { return lastFrameTouchPoint.x - currentTouchPoint.x; }
    bool isDraggingDown() const { return startTouchPoint.y > currentTouchPoint.y; }

    // Screen pixels.
    bool isDragging = false;
    Engine::Vector2 startTouchPoint;
    Engine::Vector2 currentTouchPoint;
    Engine::Vector2 lastFrameTouchPoint;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Ricolith
