/*
 * Makes an element swell and shrink in a loop around the scale it had at Awake. startEffect sets
 * the direction to growing, and EffectUpdate turns it round at either end without ever marking the
 * effect finished.
 */
#include "game/Scripts/GUIEffects/Pulsate.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"

namespace Ricolith {

void Pulsate::Awake() { finalSize = transform().LocalScale(); }

void Pulsate::OnEnable() { isFinished(true); }

Engine::Routine Pulsate::startEffect() {
    reachedMaxDilatation = false;
    isFinished(false);
    isExecuting(true);
    co_await Engine::NextFrame{};
}

void Pulsate::EffectUpdate() {
    const float step = enlargmentVelocity * Engine::Time::DeltaTime();
    Engine::Vector3 s = transform().LocalScale();
    if (!reachedMaxDilatation) {
        const float tx = finalSize.x + maxDilatationOffset;
        s.x = Engine::Mathf::MoveTowards(s.x, tx, step);
        s.y = Engine::Mathf::MoveTowards(s.y, finalSize.y + maxDilatationOffset, step);
        // Only x decides the turn. The exact comparison works because MoveTowards returns the
        // target itself once it is within one step.
        if (s.x == tx) reachedMaxDilatation = true;
    } else {
        s.x = Engine::Mathf::MoveTowards(s.x, finalSize.x, step);
        s.y = Engine::Mathf::MoveTowards(s.y, finalSize.y, step);
        if (s.x == finalSize.x) reachedMaxDilatation = false;
    }
    s.z = 0.0f;
    transform().SetLocalScale(s);
}

}  // namespace Ricolith
