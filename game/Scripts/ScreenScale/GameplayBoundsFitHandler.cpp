/*
 * Runs the fit as a routine whose steps build on each other: the camera is set from the GameBounds
 * limits, the bar heights are read through that camera, the layout is rebuilt with them, and the
 * bounds are measured last. Waits separate the steps. A step that lacks a reference returns early
 * and the routine goes on to the next one.
 */
#include "game/Scripts/ScreenScale/GameplayBoundsFitHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Screen.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/Scripts/Extensions/RectTransformExtensions.h"
#include "game/Scripts/GameBounds.h"

namespace Ricolith {

namespace {
// The end of this frame and then one more frame.
Engine::Routine WaitStep() {
    co_await Engine::NextFrame{};
    co_await Engine::NextFrame{};
}

// Goes from world space to screen pixels and from there to the canvas's local space; the null
// camera suits an overlay canvas, which lies in screen space itself.
float CanvasLocalY(const Engine::RectTransform& canvas, const Engine::Camera& camera, const Engine::Transform& world) {
    const Engine::Vector3 screen = camera.WorldToScreenPoint(world.Position());
    Engine::Vector2 local;
    Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvas, {screen.x, screen.y}, nullptr, local);
    return local.y;
}
}  // namespace

void GameplayBoundsFitHandler::AdjustCameraToFitWidth() { StartRoutine(Fit()); }

Engine::Routine GameplayBoundsFitHandler::Fit() {
    co_await WaitStep();
    AlignCamera();
    co_await WaitStep();
    AlignHeaderAndFooterHeightToGameplayBounds();
    co_await WaitStep();
    if (_canvasRect) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_canvasRect);
    Engine::Canvas::ForceUpdateCanvases();
    co_await WaitStep();
    if (GameBounds::instance) GameBounds::instance->InitializeBounds();
    // Set even when a step returned early, so it says that the routine reached its end, not that
    // everything was fitted.
    fitDone_ = true;
}

void GameplayBoundsFitHandler::AlignCamera() {
    // The fallback is stored because the later bar step uses _mainCamera without looking one up.
    if (!_mainCamera) _mainCamera = Engine::Camera::Main();
    const GameBounds* bounds = GameBounds::instance;
    if (!_mainCamera || !bounds || !bounds->_leftGameplayAreaLimit || !bounds->_rightGameplayAreaLimit) return;
    const float l = bounds->_leftGameplayAreaLimit->Position().x;
    const float r = bounds->_rightGameplayAreaLimit->Position().x;
    // The size is half the visible height, and height is width / aspect: limits at -3 and 3 with
    // aspect 0.5 give 6 / 0.5 × 0.5 = 6. Limits at -2 and 2 would give 4 and are raised to 5.2.
    _mainCamera->SetOrthographicSize(std::max((r - l) / _mainCamera->Aspect() * 0.5f, HorizontalScaleLimit));
    const Engine::Vector3 at = _mainCamera->transform().Position();
    _mainCamera->transform().SetPosition({(l + r) * 0.5f, at.y, at.z});
    // Must follow the width fit, since it takes the size and x just set and can only enlarge that
    // size.
    KeepRoomForTheBars();
}

// Works in screen pixels, the overlay canvas's world units.
void GameplayBoundsFitHandler::KeepRoomForTheBars() {
    const GameBounds* bounds = GameBounds::instance;
    if (!_uiHeader || !_uiFooter || !bounds || !bounds->_topGameplayAreaLimit || !bounds->_bottomGameplayAreaLimit)
        return;
    // One positive minimum is enough to go on; the other bar then counts with its own value.
    if (_minHeaderHeight <= 0.0f && _minFooterHeight <= 0.0f) return;
    const float screenHeight = static_cast<float>(Engine::Screen::Height());
    const float areaTop = bounds->_topGameplayAreaLimit->Position().y;
    const float areaBottom = bounds->_bottomGameplayAreaLimit->Position().y;
    // The lossy scale turns canvas units into pixels: a header top at 1900 with a minimum of 100
    // at scale 2 leaves the play area what lies below 1700.
    const float top = RectTransformExtensions::GetWorldTopY(*_uiHeader) - _minHeaderHeight * _uiHeader->LossyScale().y;
    const float bottom =
        RectTransformExtensions::GetWorldBottomY(*_uiFooter) + _minFooterHeight * _uiFooter->LossyScale().y;
    // Past this test both differences are positive, so the divisions below have a positive
    // divisor.
    if (screenHeight <= 0.0f || areaTop <= areaBottom || top <= bottom) {
        Engine::Log::Warning("The screen leaves no room for the play area between the in-game bars");
        return;
    }
    // The least half-height at which the play area fits between the bars.
    const float needed = screenHeight * (areaTop - areaBottom) / (2.0f * (top - bottom));
    // On a 2000-pixel screen with 1600 pixels between the bars, a 10-unit area needs 2000 × 10 /
    // 3200 = 6.25: a width fit of 5.5 is raised to that, one of 7 stays.
    const float halfHeight = std::max(_mainCamera->OrthographicSize(), needed);
    _mainCamera->SetOrthographicSize(halfHeight);
    const float pixelsPerUnit = screenHeight / (2.0f * halfHeight);
    const float middle = (areaTop + areaBottom) * 0.5f;
    const float halfArea = (areaTop - areaBottom) * 0.5f * pixelsPerUnit;
    const Engine::Vector3 at = _mainCamera->transform().Position();
    const float shown = screenHeight * 0.5f + (middle - at.y) * pixelsPerUnit;
    // When the area fills the gap exactly, rounding can put the upper bound just under the lower
    // one, and std::clamp is undefined for reversed bounds; the inner max prevents that.
    const float wanted = std::clamp(shown, bottom + halfArea, std::max(bottom + halfArea, top - halfArea));
    // Moving the picture up means moving the camera down. With middle at 0 and 160 pixels per
    // unit, a wanted 1100 on a 2000-pixel screen puts the camera at -100 / 160 = -0.625.
    if (wanted != shown)
        _mainCamera->transform().SetPosition({at.x, middle - (wanted - screenHeight * 0.5f) / pixelsPerUnit, at.z});
}

void GameplayBoundsFitHandler::AlignHeaderAndFooterHeightToGameplayBounds() {
    const GameBounds* bounds = GameBounds::instance;
    if (!_mainCamera || !_canvasRect || !bounds || !bounds->_bottomGameplayAreaLimit || !bounds->_topGameplayAreaLimit) return;
    const float bottomY = CanvasLocalY(*_canvasRect, *_mainCamera, *bounds->_bottomGameplayAreaLimit);
    const float topY = CanvasLocalY(*_canvasRect, *_mainCamera, *bounds->_topGameplayAreaLimit);
    if (_uiFooter) {
        const float footerY = _canvasRect->InverseTransformPoint(_uiFooter->Position()).y;
        // The height is the distance from the bar's own position to the limit, both in canvas
        // space. A size delta equals a height only while the vertical anchors coincide.
        _uiFooter->SetSizeDelta({_uiFooter->SizeDelta().x, std::fabs(bottomY - footerY)});
    }
    if (_uiHeader) {
        const float headerY = _canvasRect->InverseTransformPoint(_uiHeader->Position()).y;
        _uiHeader->SetSizeDelta({_uiHeader->SizeDelta().x, std::fabs(topY - headerY)});
    }
}

}  // namespace Ricolith
