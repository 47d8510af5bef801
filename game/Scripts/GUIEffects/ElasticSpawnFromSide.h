#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/Scripts/GUIEffects/GUIEffect.h"

namespace Ricolith {

// Pulls the element from startPoint toward a turning point with a force that weakens as it
// nears it, then lets it fall back to finalPosition with a step that grows every frame. Runs as
// the routine of its start, so a spawn list waits for the whole motion.
class ElasticSpawnFromSide final : public GUIEffect {
public:
    void Initialize() override;
    Engine::Routine effect() override;

    Engine::Vector2 startPoint;
    float elasticPower = 100.0f;
    Engine::Vector3 pointToReachWhenResistanceEqualPower;
    float distanceToCover = 0.0f;
    Engine::Vector2 finalPosition;
    // Canvas units per game second, added to the step every frame.
    float returningPower = 100.0f;
};

}  // namespace Ricolith
