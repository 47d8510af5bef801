#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/Scripts/Settings/RangedRemoteValue.h"

namespace Engine {
class Camera;
}

namespace Ricolith {

class PointerSettings;
class SkinSettings;

// The launcher on its line near the bottom of the field: while the finger is held it turns
// toward it within the aim limit; its last rotation is the direction of the next volley.
class Pointer final : public Engine::Component {
public:
    static inline Pointer* instance = nullptr;
    // Seconds: the longest walk of the launcher toward a ball.
    static inline float moveToPointerTimeMax = 0.0f;
    // Degrees without a remote value in the legacy variant.
    static constexpr float LegacyRotationLimit = 85.0f;

    Pointer();
    ~Pointer() override;

    // The held finger is at or above the launcher line and not over a UI element.
    bool isShotAllowed() const;
    // Degrees either side of straight up.
    float GetRotationLimit();
    bool isOverlapUI() const;
    Engine::Vector3 BallsDestinationPosition() const;
    void ShowFirstBallDropPoint(Engine::Vector3 firstBallDropPosition);
    void MoveToBallInstantly(Engine::Vector3 ballPosition);

    // The world point of the held finger (updated only while it is held).
    Engine::Vector3 MousePosition() const { return _mousePos; }
    bool IsClickUI() const { return _isClickUI; }

    // Degrees about z; 0 is straight up, positive counter-clockwise.
    float lastRotation = 0.0f;

    // Scene data.
    PointerSettings* _pointerSettings = nullptr;
    SkinSettings* _skinSettings = nullptr;
    Engine::Transform* _firstBallDropImage = nullptr;
    Engine::Camera* cam = nullptr;
    // Units per second.
    float moveToPointerVelocity = 10.0f;

protected:
    void Awake() override;
    void Update() override;

private:
    bool LoadNewFeature() const;

    Engine::Vector3 _mousePos;
    bool _isClickUI = false;
    float moveToPointerTime = 0.0f;
    std::unique_ptr<RangedRemoteValue<float>> _rotationLimitRemote;
};

}  // namespace Ricolith
