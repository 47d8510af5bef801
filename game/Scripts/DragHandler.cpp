/*
 * Turns the primary button or touch into three points that the header's distance and direction
 * methods compare. A press sets all three, holding moves the current and last ones, and idle
 * frames zero them.
 */
#include "game/Scripts/DragHandler.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/Scripts/Ball/BallsContainer.h"
#include "game/Scripts/GameManager/GameManager.h"

namespace Ricolith {

DragHandler::DragHandler() { instance = this; }
DragHandler::~DragHandler() {
    if (instance == this) instance = nullptr;
}

void DragHandler::Awake() { Engine::Input::SetMultiTouchEnabled(false); }

void DragHandler::Update() {
    if (!GameManager::instance || GameManager::instance->GameState() != GameState::game) return;
    // Cancels the drag but keeps the points. Holding on does not resume it later; only a new press
    // sets isDragging.
    if (BallsContainer::instance && BallsContainer::instance->transform().ChildCount() > 0) {
        isDragging = false;
        return;
    }
    const Engine::Vector3 m = Engine::Input::MousePosition();
    const Engine::Vector2 point{m.x, m.y};
    if (Engine::Input::GetMouseButtonDown(0)) {
        isDragging = true;
        startTouchPoint = currentTouchPoint = lastFrameTouchPoint = point;
    } else if (Engine::Input::GetMouseButtonUp(0)) {
        isDragging = false;
        startTouchPoint = {};
    } else if (isDragging) {
        // Shift before overwriting: 100 then 130 gives an x distance of -30.
        lastFrameTouchPoint = currentTouchPoint;
        currentTouchPoint = point;
    } else {
        currentTouchPoint = lastFrameTouchPoint = {};
    }
}

}  // namespace Ricolith
