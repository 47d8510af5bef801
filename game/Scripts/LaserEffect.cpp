/*
 * Shows a pickup's laser as a particle burst or as a sprite that widens over a few frames. Awake
 * stores the sprite's full scale, which Beam then uses as its target.
 */
#include "game/Scripts/LaserEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace Ricolith::Scripts {

void LaserEffect::Awake() {
    if (!laserSprite) return;
    const Engine::Vector3 s = laserSprite->transform().LocalScale();
    originalScale = {s.x, s.y};
    laserSprite->gameObject().SetActive(false);
}

void LaserEffect::TriggerLaserEffect() {
    if (_useParticlesOnly) {
        if (_laserParticles) {
            // Clearing first makes a second trigger restart the burst from its beginning.
            _laserParticles->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
            _laserParticles->Play();
        }
        return;
    }
    // Ends a beam still running, so that two routines never scale the same sprite.
    StopAllRoutines();
    StartRoutine(Beam());
}

Engine::Routine LaserEffect::Beam() {
    if (!laserSprite) co_return;
    Engine::Transform& t = laserSprite->transform();
    laserSprite->gameObject().SetActive(true);
    const Engine::Vector2 start{0.0f, originalScale.y};
    float fraction = 0.0f;
    while (true) {
        // At 60 frames a second and 0.07 s, each step adds about 0.24, so the fifth reaches 1.19
        // and is clamped to full width. The exit test comes after the wait, so the full beam stays
        // for one frame.
        fraction += Engine::Time::DeltaTime() / enlargementTime;
        const float k = std::min(1.0f, fraction);
        t.SetLocalScale({start.x + (originalScale.x - start.x) * k, start.y + (originalScale.y - start.y) * k, 0.0f});
        co_await Engine::NextFrame{};
        if (fraction >= 1.0f) break;
    }
    laserSprite->gameObject().SetActive(false);
}

}  // namespace Ricolith::Scripts
