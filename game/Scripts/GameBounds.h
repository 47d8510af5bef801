#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "game/Scripts/Events/FrameworkTypes.h"

namespace Engine {
class BoxCollider2D;
class Camera;
class GameObject;
}  // namespace Engine

namespace Ricolith {

// The four walls of the play field and the rectangle that landing points are clamped to. Once
// the fit has placed the camera, InitializeBounds measures the inner corners and raises
// gameBoundsReady (once per scene).
class GameBounds final : public Engine::Component {
public:
    static inline GameBounds* instance = nullptr;
    // World units: Clamp leaves points this far outside the rectangle alone.
    static constexpr float offset = 0.1f;

    // The clamp rectangle in world units, computed once per process.
    static inline float worldPosXMin = 0.0f;
    static inline float worldPosXMax = 0.0f;
    static inline float worldPosYMin = 0.0f;
    static inline float worldPosYMax = 0.0f;
    static inline bool isWorldPosSet = false;
    static inline bool isClamped = false;

    GameBounds();
    ~GameBounds() override;

    void InitializeBounds();
    bool IsGameBoundsReady() const { return isIsGameBoundsReady; }

    Engine::Vector2 TopLeftCorner() const { return _topLeftCorner; }
    void TopLeftCorner(Engine::Vector2 v) { _topLeftCorner = v; }
    Engine::Vector2 BottomLeftCorner() const { return _bottomLeftCorner; }
    void BottomLeftCorner(Engine::Vector2 v) { _bottomLeftCorner = v; }
    Engine::Vector2 BottomRightCorner() const { return _bottomRightCorner; }
    void BottomRightCorner(Engine::Vector2 v) { _bottomRightCorner = v; }
    // Between the inner faces of the side walls; needs InitializeBounds first.
    float GetWidth() const;
    float BottomSafeY() const;
    static Engine::Camera* _camera();

    // Clamps axis by axis, only on an axis where the point lies more than `offset` outside.
    static bool Clamp(Engine::Vector2& point);
    // No tolerance; [0, 0] before the rectangle is computed.
    static float ClampX(float x);

    // Scene data: the wall objects, each with a box collider, and the play-area limit markers.
    Engine::GameObject* bottomBound = nullptr;
    Engine::GameObject* uppderBound = nullptr;
    Engine::GameObject* rightBound = nullptr;
    Engine::GameObject* leftBound = nullptr;
    Engine::Transform* _topGameplayAreaLimit = nullptr;
    Engine::Transform* _bottomGameplayAreaLimit = nullptr;
    Engine::Transform* _leftGameplayAreaLimit = nullptr;
    Engine::Transform* _rightGameplayAreaLimit = nullptr;
    Engine::Camera* m_Camera = nullptr;
    GameEvent* _gameBoundsReady = nullptr;

protected:
    void Awake() override;

private:
    void ComputeClampRectangle();

    Engine::Vector2 _topLeftCorner;
    bool isIsGameBoundsReady = false;
    Engine::Vector2 _bottomLeftCorner;
    Engine::Vector2 _bottomRightCorner;
    Engine::BoxCollider2D* _left = nullptr;
    Engine::BoxCollider2D* _right = nullptr;
    Engine::BoxCollider2D* _top = nullptr;
    Engine::BoxCollider2D* _bottom = nullptr;
};

}  // namespace Ricolith
