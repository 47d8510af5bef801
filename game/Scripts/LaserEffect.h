#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace Engine {
class ParticleSystem;
class SpriteRenderer;
}  // namespace Engine

namespace Ricolith::Scripts {

// The beam of a laser pickup: opens along its local x axis in enlargementTime seconds of game
// time and is hidden on the following frame.
class LaserEffect final : public Engine::Component {
public:
    LaserEffect() = default;
    void TriggerLaserEffect();

    // Scene data.
    Engine::SpriteRenderer* laserSprite = nullptr;
    float enlargementTime = 0.07f;
    Engine::Vector2 originalScale;
    bool _useParticlesOnly = false;
    Engine::ParticleSystem* _laserParticles = nullptr;

protected:
    void Awake() override;

private:
    Engine::Routine Beam();
};

}  // namespace Ricolith::Scripts
