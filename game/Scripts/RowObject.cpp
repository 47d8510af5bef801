/*
 * Identifies what an object on the board is, ties it to its row, and handles its removal and its
 * save record. Awake has to find the kind before GetSaveData or the lookups in Row can use
 * objectType. The row's list and parentRow belong together: Row::Add sets both, and DestroySelf
 * takes the object off the list.
 */
#include "game/Scripts/RowObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "game/Scripts/BounceBonus.h"
#include "game/Scripts/Brick.h"
#include "game/Scripts/Coin.h"
#include "game/Scripts/HorizontalBonus.h"
#include "game/Scripts/PlusBonus.h"
#include "game/Scripts/Row.h"
#include "game/Scripts/VerticalBonus.h"

namespace Ricolith::Scripts {

const char* RowObject::TypeName(ObjectType type) {
    switch (type) {
        case ObjectType::BRICK: return "BRICK";
        case ObjectType::PLUS: return "PLUS";
        case ObjectType::COIN: return "COIN";
        case ObjectType::HORIZONTALBONUS: return "HORIZONTALBONUS";
        case ObjectType::VERTICALBONUS: return "VERTICALBONUS";
        case ObjectType::BOUNCEBONUS: return "BOUNCEBONUS";
        case ObjectType::NONE: return "NONE";
    }
    // Reached for a number outside the enum, which the cast from a saved record can produce: type
    // 9 reads as NONE.
    return "NONE";
}

void RowObject::Awake() {
    objectType = ObjectType::NONE;
    // Later tests overwrite earlier ones, so the last kind found in this order decides if an
    // object carries several.
    if ((brickComponent = GetComponent<Brick>())) objectType = ObjectType::BRICK;
    if ((plusComponent = GetComponent<PlusBonus>())) objectType = ObjectType::PLUS;
    if ((coinComponent = GetComponent<Coin>())) objectType = ObjectType::COIN;
    if ((horizontalBonusComponent = GetComponent<HorizontalBonus>())) objectType = ObjectType::HORIZONTALBONUS;
    if ((verticalBonusComponent = GetComponent<VerticalBonus>())) objectType = ObjectType::VERTICALBONUS;
    if ((bounceBonusComponent = GetComponent<BounceBonus>())) objectType = ObjectType::BOUNCEBONUS;
    if (objectType != ObjectType::BRICK && objectType != ObjectType::BOUNCEBONUS)
        gameObject().SetLayer(Engine::LayerMask::NameToLayer("Ignore Raycast"));
}

// Searches only once, so enabling the object again does not replace the row that Row::Add has set.
void RowObject::OnEnable() {
    if (parentFound_) return;
    parentFound_ = true;
    if (Engine::Transform* parent = transform().Parent()) parentRow = parent->gameObject().GetComponentInParent<Row>();
}

void RowObject::InstantiateDestroyParticle() {
    if (_autoDestroyParticlePrefab.empty()) return;
    const Engine::Vector3 at = transform().Position();
    if (Engine::GameObject* particle = Engine::Instantiate(_autoDestroyParticlePrefab)) {
        particle->transform().SetPosition({at.x, at.y, 0.0f});
        particle->transform().SetRotation(0.0f);
    }
}

void RowObject::DestroySelf(bool playParticles) {
    if (playParticles) InstantiateDestroyParticle();
    // Leaves the list now, not when the object is finally destroyed, so the row can count as empty
    // in this same frame.
    if (parentRow) parentRow->Remove(this);
    Engine::Destroy(&gameObject());
}

BlockSaveable RowObject::GetSaveData() const {
    BlockSaveable b;
    if (objectType == ObjectType::BRICK && brickComponent) {
        // A dying brick can be below 0 (a laser over it); it is saved as 0, which is not rebuilt.
        b.hp = brickComponent->life() > 0 ? brickComponent->life() : 0;
        b.isDouble = brickComponent->IsDoubleLife();
    }
    b.posx = transform().Position().x;
    // Stored as its number (COIN is 2) and cast back in GenerateRowParams, so renumbering
    // ObjectType would change what existing records rebuild. The height is kept once, in the row's
    // posy.
    b.type = static_cast<std::int32_t>(objectType);
    return b;
}

}  // namespace Ricolith::Scripts
