#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Ricolith::Scripts {

class RowObject;

// One coin, reported to the score sender, taken by the first ball that enters it.
class Coin final : public Engine::Component {
public:
    Coin() { DisableFrameCalls(); }
    void InstantiatePlusOneText();

    // Scene data: the coin text template path.
    std::string _coinPlus1Prefab;
    RowObject* rowObject = nullptr;

protected:
    void OnEnable() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Ricolith::Scripts
