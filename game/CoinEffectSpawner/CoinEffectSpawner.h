#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Ricolith {

// Spawns a rising coin picture (a copy of coinPrefab) that is destroyed after destroyTime.
class CoinEffectSpawner final : public Engine::Component {
public:
    // count is not used: one coin rises per call.
    void InstantiateCoin(int count);

    // Scene data: the template path of the coin picture; the spawn point is optional.
    std::string coinPrefab;
    Engine::Transform* spawnPoint = nullptr;
    // Seconds of game time.
    float destroyTime = 1.0f;
    // World units per second of game time.
    float moveUpVelocity = 0.5f;

private:
    Engine::Routine Rise(Engine::Handle<Engine::GameObject> coin);
};

}  // namespace Ricolith
