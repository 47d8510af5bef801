#pragma once

#include "engine/core/Component.h"

namespace Ricolith::Scripts {

class LaserEffect;
class RowObject;

// Every brick of every row whose world x equals its own takes one life (no brick sound) each time a ball enters it; it stays for the rest of the volley and goes at the next scroll.
class VerticalBonus final : public Engine::Component {
public:
    VerticalBonus() { DisableFrameCalls(); }
    void DamageAllBricksInColumn();

    RowObject* rowObject = nullptr;
    LaserEffect* laserEffect = nullptr;

protected:
    void Awake() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Ricolith::Scripts
