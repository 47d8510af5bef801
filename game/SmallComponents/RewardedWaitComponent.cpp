/*
 * Adds up unscaled time and refreshes the indicator at each interval. A direct
 * UpdateStateImmediate call also restarts the interval, and without an ads manager the indicator
 * stays shown.
 */
#include "game/SmallComponents/RewardedWaitComponent.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"

namespace Ricolith {

void RewardedWaitComponent::Update() {
    timer += static_cast<float>(Engine::Time::UnscaledDeltaTime());
    if (timer >= PollSeconds) UpdateStateImmediate();
}

void RewardedWaitComponent::UpdateStateImmediate() {
    timer = 0.0f;
    const auto* ads = AdNetworksManager::instance();
    if (_obj) _obj->SetActive(!(ads && ads->RewardedVideoLoaded()));
}

}  // namespace Ricolith
