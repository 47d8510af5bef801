#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/Scripts/BlockSaveable.h"

namespace Ricolith::Scripts {

class Brick;
class BounceBonus;
class Coin;
class HorizontalBonus;
class PlusBonus;
class Row;
class VerticalBonus;

// What sits in a row (a brick or a pickup): its kind, its row, and whether it goes at the next
// scroll. The kind comes from the kind component on the same object, found when this component
// is created; it must be added after that component.
class RowObject final : public Engine::Component {
public:
    enum class ObjectType : std::int32_t {
        BRICK = 0,
        PLUS = 1,
        COIN = 2,
        HORIZONTALBONUS = 3,
        VERTICALBONUS = 4,
        BOUNCEBONUS = 5,
        NONE = 6,
    };
    static const char* TypeName(ObjectType type);

    RowObject() { DisableFrameCalls(); }

    // The removal particle when asked and set; the object leaves its row and is destroyed at the
    // end of the frame.
    void DestroySelf(bool playParticles);
    void InstantiateDestroyParticle();
    BlockSaveable GetSaveData() const;

    Row* parentRow = nullptr;
    Brick* brickComponent = nullptr;
    PlusBonus* plusComponent = nullptr;
    Coin* coinComponent = nullptr;
    HorizontalBonus* horizontalBonusComponent = nullptr;
    VerticalBonus* verticalBonusComponent = nullptr;
    BounceBonus* bounceBonusComponent = nullptr;
    ObjectType objectType = ObjectType::NONE;
    bool hasToBeDestroyedAtNextRowMoveDown = false;
    // Template path of the removal particle; empty for none.
    std::string _autoDestroyParticlePrefab;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool parentFound_ = false;
};

}  // namespace Ricolith::Scripts
