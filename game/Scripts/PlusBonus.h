#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Ricolith::Scripts {

class RowObject;

// One more ball for the following volleys (and the volley being fired), taken by the first ball
// that enters it.
class PlusBonus final : public Engine::Component {
public:
    PlusBonus() { DisableFrameCalls(); }
    void InstantiatePlusOneText();

    // Scene data: the "+1" text template path.
    std::string _ballPlus1Prefab;
    RowObject* rowObject = nullptr;

protected:
    void OnEnable() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Ricolith::Scripts
