/*
 * Answers a ball's entry with one hit on each brick of the row, the laser effect and its sound.
 */
#include "game/Scripts/HorizontalBonus.h"

#include "engine/core/GameObject.h"
#include "game/Scripts/Brick.h"
#include "game/Scripts/LaserEffect.h"
#include "game/Scripts/PickupEntry.h"
#include "game/Scripts/Row.h"
#include "game/Scripts/RowObject.h"
#include "game/Scripts/SoundsManager.h"

namespace Ricolith::Scripts {

void HorizontalBonus::Awake() {
    rowObject = GetComponent<RowObject>();
    laserEffect = GetComponent<LaserEffect>();
}

// The row is looked up from the parent object; a pickup with no parent or no Row above it damages
// nothing.
void HorizontalBonus::DamageAllBricksInRow() {
    const Engine::Transform* parent = transform().Parent();
    Row* row = parent ? parent->gameObject().GetComponentInParent<Row>() : nullptr;
    if (!row) return;
    for (RowObject* o : row->Objects())
        if (o->objectType == RowObject::ObjectType::BRICK && o->brickComponent) o->brickComponent->TakeDamage();
}

void HorizontalBonus::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (!EnteringBall(other)) return;
    DamageAllBricksInRow();
    if (laserEffect) laserEffect->TriggerLaserEffect();
    // Marking instead of destroying leaves the pickup in place for further balls; setting the mark
    // again changes nothing.
    if (rowObject) rowObject->hasToBeDestroyedAtNextRowMoveDown = true;
    if (SoundsManager::instance) SoundsManager::instance->PlayLaserAudio();
}

}  // namespace Ricolith::Scripts
