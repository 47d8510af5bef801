/*
 * Handles a ball entering the trigger: the score goes up by one and is submitted, then the text,
 * the row object's destruction and the sound follow. Submitting needs both the score handler and
 * the sender; the later steps run without them.
 */
#include "game/Scripts/Coin.h"

#include "game/Scripts/PickupEntry.h"
#include "game/Scripts/RowObject.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/SoundsManager.h"
#include "kit/ScoreStatsSender/NetworkStatsSender.h"

namespace Ricolith::Scripts {

void Coin::OnEnable() {
    if (!rowObject) rowObject = GetComponent<RowObject>();
}

void Coin::InstantiatePlusOneText() { InstantiateTextAt(_coinPlus1Prefab, transform()); }

void Coin::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!EnteringBall(other)) return;
    if (ScoreHandler* score = ScoreHandler::instance) {
        // Raised before the submit, so a total of 4 is sent as 5.
        score->specialPoints(score->specialPoints() + 1);
        if (auto* sender = OvKit::NetworkStatsSender::instance()) sender->SubmitScore(score->specialPoints(), true);
    }
    InstantiateTextAt(_coinPlus1Prefab, transform());
    if (rowObject) rowObject->DestroySelf(true);
    if (SoundsManager::instance) SoundsManager::instance->PlayCoinAudio();
}

}  // namespace Ricolith::Scripts
