/*
 * Measures the walls' inner faces and derives the static rectangle that Clamp and ClampX use.
 * InitializeBounds looks up the colliders, computes the corners, then the rectangle, and finally
 * announces that the bounds are ready. The rectangle takes its x range from the screen edges seen
 * by the camera and its y range from the bottom and top walls. Absent walls or colliders count as
 * 0 in the corner and width sums.
 */
#include "game/Scripts/GameBounds.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/device/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

namespace Ricolith {

namespace {
Engine::BoxCollider2D* BoxOf(Engine::GameObject* wall) { return wall ? wall->GetComponent<Engine::BoxCollider2D>() : nullptr; }
float HalfWidth(const Engine::BoxCollider2D* c) { return c ? c->Bounds().Size().x * 0.5f : 0.0f; }
float HalfHeight(const Engine::BoxCollider2D* c) { return c ? c->Bounds().Size().y * 0.5f : 0.0f; }
float WallX(const Engine::GameObject* wall) { return wall ? wall->transform().Position().x : 0.0f; }
float WallY(const Engine::GameObject* wall) { return wall ? wall->transform().Position().y : 0.0f; }
}  // namespace

GameBounds::GameBounds() { instance = this; }
GameBounds::~GameBounds() {
    // A newer instance may already have taken the pointer, and it must not be cleared then.
    if (instance == this) instance = nullptr;
}

void GameBounds::Awake() {
    if (!m_Camera) m_Camera = Engine::Camera::Main();
}

Engine::Camera* GameBounds::_camera() { return instance ? instance->m_Camera : nullptr; }

void GameBounds::InitializeBounds() {
    if (isIsGameBoundsReady) return;
    _left = BoxOf(leftBound);
    _right = BoxOf(rightBound);
    _top = BoxOf(uppderBound);
    _bottom = BoxOf(bottomBound);
    // Wall centre plus or minus half the collider: a left wall at x = -3 with a 1 unit wide box
    // puts the inner face at -2.5.
    _topLeftCorner = {WallX(leftBound) + HalfWidth(_left), WallY(uppderBound) - HalfHeight(_top)};
    _bottomLeftCorner = {WallX(leftBound) + HalfWidth(_left), WallY(bottomBound) + HalfHeight(_bottom)};
    _bottomRightCorner = {WallX(rightBound) - HalfWidth(_right), WallY(bottomBound) + HalfHeight(_bottom)};
    // Needs _top and _bottom from the lookups above for its y limits.
    ComputeClampRectangle();
    // Set before the event, so listeners already see IsGameBoundsReady() as true.
    isIsGameBoundsReady = true;
    if (_gameBoundsReady) _gameBoundsReady->Raise();
}

void GameBounds::ComputeClampRectangle() {
    if (isWorldPosSet) return;
    isWorldPosSet = true;
    if (!m_Camera) m_Camera = Engine::Camera::Main();
    if (m_Camera) {
        worldPosXMin = m_Camera->ScreenToWorldPoint({0.0f, 0.0f, 0.0f}).x;
        worldPosXMax = m_Camera->ScreenToWorldPoint(
                                   {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height()), 0.0f})
                           .x;
    }
    if (bottomBound && _bottom)
        worldPosYMin = WallY(bottomBound) + _bottom->Size().y * 0.5f * bottomBound->transform().LossyScale().y;
    if (uppderBound && _top) worldPosYMax = WallY(uppderBound) - _top->Size().y * 0.5f * uppderBound->transform().LossyScale().y;
}

float GameBounds::GetWidth() const {
    return std::fabs((WallX(leftBound) + HalfWidth(_left)) - (WallX(rightBound) - HalfWidth(_right)));
}

float GameBounds::BottomSafeY() const { return _bottomGameplayAreaLimit ? _bottomGameplayAreaLimit->Position().y : 0.0f; }

bool GameBounds::Clamp(Engine::Vector2& point) {
    isClamped = false;
    if (!isWorldPosSet && instance) instance->ComputeClampRectangle();
    // With a minimum of -3, x = -3.05 is left alone, while x = -3.2 becomes exactly -3, not -3.1.
    if (point.x + offset < worldPosXMin || point.x - offset > worldPosXMax) {
        point.x = Engine::Mathf::Clamp(point.x, worldPosXMin, worldPosXMax);
        isClamped = true;
    }
    if (point.y + offset < worldPosYMin || point.y - offset > worldPosYMax) {
        point.y = Engine::Mathf::Clamp(point.y, worldPosYMin, worldPosYMax);
        isClamped = true;
    }
    return isClamped;
}

float GameBounds::ClampX(float x) { return Engine::Mathf::Clamp(x, worldPosXMin, worldPosXMax); }

}  // namespace Ricolith
