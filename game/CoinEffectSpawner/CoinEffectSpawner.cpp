/*
 * Creates a coin under this object, lets a coroutine raise it, and schedules its destruction after
 * destroyTime.
 */
#include "game/CoinEffectSpawner/CoinEffectSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"

namespace Ricolith {

void CoinEffectSpawner::InstantiateCoin(int /*count*/) {
    Engine::GameObject* coin = Engine::Instantiate(coinPrefab, &transform());
    if (!coin) return;
    // Without a spawn point, the coin starts at this object's own position.
    const Engine::Vector3 at = (spawnPoint ? spawnPoint : &transform())->Position();
    coin->transform().SetPosition(at);
    coin->transform().SetLocalRotation(0.0f);
    coin->SetActive(true);
    StartRoutine(Rise(coin));
    Engine::Destroy(coin, destroyTime);
}

Engine::Routine CoinEffectSpawner::Rise(Engine::Handle<Engine::GameObject> coin) {
    // The handle is looked up again on each frame, so the routine ends once it no longer yields a
    // coin.
    while (Engine::GameObject* c = coin.Get()) {
        Engine::Vector3 p = c->transform().Position();
        p.y += Engine::Time::DeltaTime() * moveUpVelocity;
        p.z = 0.0f;
        c->transform().SetPosition(p);
        co_await Engine::NextFrame{};
    }
}

}  // namespace Ricolith
