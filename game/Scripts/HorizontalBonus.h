#pragma once

#include "engine/core/Component.h"

namespace Ricolith::Scripts {

class LaserEffect;
class RowObject;

// Every brick of its own row takes one life (no brick sound) each time a ball enters it; it stays for the rest of the volley and goes at the next scroll.
class HorizontalBonus final : public Engine::Component {
public:
    HorizontalBonus() { DisableFrameCalls(); }
    void DamageAllBricksInRow();

    RowObject* rowObject = nullptr;
    LaserEffect* laserEffect = nullptr;

protected:
    void Awake() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Ricolith::Scripts
