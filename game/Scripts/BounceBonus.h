#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Animator;
}

namespace Ricolith {
class IBall;
class PointerSettings;
class SkinSettings;
}  // namespace Ricolith

namespace Ricolith::Scripts {

class RowObject;

// Sends every ball that enters it off in one of five directions; it stays for the rest of the
// volley and goes at the next scroll.
class BounceBonus final : public Engine::Component {
public:
    // Newtons of the legacy push (applied over one physics step).
    static constexpr float PushForce = 400.0f;

    BounceBonus() { DisableFrameCalls(); }
    // The legacy rule: a push from rest, larger for a sped-up ball.
    void SetRandomBallDirection(IBall& ball);
    // The new-feature rule with exponential speed: the speed kept, the direction drawn.
    void SetRandomBallDirectionWithoutSpeedManipulation(IBall& ball);

    // Scene data.
    PointerSettings* _pointerSettings = nullptr;
    SkinSettings* _skinSettings = nullptr;
    RowObject* rowObject = nullptr;

protected:
    void Awake() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;

private:
    Engine::Animator* _animatorController = nullptr;
};

}  // namespace Ricolith::Scripts
