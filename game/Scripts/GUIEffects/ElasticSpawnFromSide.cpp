/*
 * Moves an element in two phases, a weakening pull toward a turning point and then an accelerating
 * run to finalPosition. Initialize must run before effect, because it supplies the rect, the
 * starting position and the distance that scales the pull.
 */
#include "game/Scripts/GUIEffects/ElasticSpawnFromSide.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/GUIEffects/EffectMath.h"

namespace Ricolith {

namespace {
float Distance(Engine::Vector2 from, Engine::Vector3 to) {
    return (Engine::Vector3(from) - to).Magnitude();
}
}  // namespace

void ElasticSpawnFromSide::Initialize() {
    rect(getRect());
    if (!rect()) return;
    rect()->SetAnchoredPosition(startPoint);
    distanceToCover = Distance(startPoint, pointToReachWhenResistanceEqualPower);
}

Engine::Routine ElasticSpawnFromSide::effect() {
    Engine::Handle<Engine::RectTransform> r(rect());
    if (!r) co_return;
    // A start on the turning point has no distance to scale the pull by: go straight to the
    // return.
    if (distanceToCover > 0.0f) {
        // A fifth of elasticPower: 100 gives 20, so the pull ends with about a fifth of the
        // distance left.
        const float threshold = elasticPower / 100.0f * 20.0f;
        // Proportional to the distance left: halfway there, an elasticPower of 100 gives 50.
        float power = Distance(r->AnchoredPosition(), pointToReachWhenResistanceEqualPower) * elasticPower / distanceToCover;
        while (std::nearbyint(power) > threshold) {
            co_await Engine::NextFrame{};
            // The element can be destroyed between frames, so the handle is checked after every
            // wait.
            if (!r) co_return;
            power = Distance(r->AnchoredPosition(), pointToReachWhenResistanceEqualPower) * elasticPower / distanceToCover;
            const Engine::Vector3 p = EffectMath::MoveTowards(Engine::Vector3(r->AnchoredPosition()),
                                                              pointToReachWhenResistanceEqualPower,
                                                              power * Engine::Time::DeltaTime() * 25.0f);
            r->SetAnchoredPosition(p.XY());
        }
    }
    float power = 0.0f;
    while (true) {
        co_await Engine::NextFrame{};
        if (!r) co_return;
        // This is the step itself, not a speed: at 100 and 0.02 s frames the steps are 2, 4, 6
        // units.
        power += returningPower * Engine::Time::DeltaTime();
        const Engine::Vector2 p = EffectMath::MoveTowards(r->AnchoredPosition(), finalPosition, power);
        r->SetAnchoredPosition(p);
        // MoveTowards returns the target once the step covers the remaining distance, so the
        // motion ends exactly there.
        if (EffectMath::SqrDistance(p, finalPosition) < 1e-10f) break;
    }
}

}  // namespace Ricolith
