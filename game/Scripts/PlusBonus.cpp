/*
 * Gives the launcher one more ball when a ball enters, then shows the text and removes the pickup.
 */
#include "game/Scripts/PlusBonus.h"

#include "game/Scripts/PickupEntry.h"
#include "game/Scripts/RowObject.h"
#include "game/Scripts/ShootHandler.h"
#include "game/Scripts/SoundsManager.h"

namespace Ricolith::Scripts {

void PlusBonus::OnEnable() {
    if (!rowObject) rowObject = GetComponent<RowObject>();
}

void PlusBonus::InstantiatePlusOneText() { InstantiateTextAt(_ballPlus1Prefab, transform()); }

void PlusBonus::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!EnteringBall(other)) return;
    if (ShootHandler::instance) ShootHandler::instance->AddAmmo(1);
    // Comes before DestroySelf, while this object's transform can still supply the position.
    InstantiatePlusOneText();
    if (rowObject) rowObject->DestroySelf(true);
    if (SoundsManager::instance) SoundsManager::instance->PlayPlusOneAudio();
}

}  // namespace Ricolith::Scripts
