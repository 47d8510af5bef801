/*
 * Turns a ball's entry into a hit on a whole column. The trigger handler first damages the bricks
 * sharing this object's x, then plays the laser effect, marks the row object for removal and plays
 * the laser sound. Awake caches the two sibling components, and the handler works without either.
 */
#include "game/Scripts/VerticalBonus.h"

#include "engine/core/GameObject.h"
#include "game/Scripts/Brick.h"
#include "game/Scripts/LaserEffect.h"
#include "game/Scripts/PickupEntry.h"
#include "game/Scripts/Row.h"
#include "game/Scripts/RowObject.h"
#include "game/Scripts/RowsManager.h"
#include "game/Scripts/SoundsManager.h"

namespace Ricolith::Scripts {

void VerticalBonus::Awake() {
    rowObject = GetComponent<RowObject>();
    laserEffect = GetComponent<LaserEffect>();
}

void VerticalBonus::DamageAllBricksInColumn() {
    // Without a rows manager no brick is damaged, yet the handler still goes on to the effect, the
    // mark and the sound.
    if (!RowsManager::instance) return;
    // Objects of one slot share one x exactly: the same slot formula, or the same saved value.
    const float x = transform().Position().x;
    for (Row* row : RowsManager::instance->Rows())
        for (RowObject* o : row->Objects())
            if (o->objectType == RowObject::ObjectType::BRICK && o->brickComponent && o->transform().Position().x == x)
                o->brickComponent->TakeDamage();
}

void VerticalBonus::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!EnteringBall(other)) return;
    DamageAllBricksInColumn();
    if (laserEffect) laserEffect->TriggerLaserEffect();
    if (rowObject) rowObject->hasToBeDestroyedAtNextRowMoveDown = true;
    if (SoundsManager::instance && SoundsManager::instance->laserAudio)
        SoundsManager::instance->PlayAudioSource(SoundsManager::instance->laserAudio);
}

}  // namespace Ricolith::Scripts
