/*
 * Offers a rewarded video on a click and pays the reward from the video's callback. Awake connects
 * the click and finds the coin effect.
 */
#include "game/SmallComponents/CoinPack.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/CoinEffectSpawner/CoinEffectSpawner.h"
#include "game/Scripts/ScoreHandler.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"

namespace Ricolith {

void CoinPack::Awake() {
    if (auto* button = GetComponent<Engine::Button>())
        clicks_ = button->onClick.Connect(Engine::Action::Bind<&CoinPack::OnClick>(this));
    effSpawner = GetComponent<CoinEffectSpawner>();
}

void CoinPack::Buy(CoinsPackType type) {
    if (type != CoinsPackType::rewarded) return;
    auto* ads = AdNetworksManager::instance();
    if (!ads) return;
    // The callback holds a handle instead of this, because the button may be gone when the video
    // ends. The points are still added then; just the coin effect is left out.
    const Engine::Handle<CoinEffectSpawner> spawner = effSpawner;
    ads->ShowRewardedVideo(
        [spawner](bool earned) {
            if (!earned) return;
            if (auto* score = Scripts::ScoreHandler::instance) score->specialPoints(score->specialPoints() + REWARD);
            if (CoinEffectSpawner* s = spawner.Get()) s->InstantiateCoin(REWARD);
        },
        "", false, "shopGetCoins", nullptr);
}

}  // namespace Ricolith
