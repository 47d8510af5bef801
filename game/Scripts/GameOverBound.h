#pragma once

#include "engine/core/Component.h"

namespace Ricolith {

// The trigger along the bottom of the field: a brick that enters it ends the game; balls pass;
// any other row object is removed.
class GameOverBound final : public Engine::Component {
public:
    static inline GameOverBound* instance = nullptr;

    GameOverBound();
    ~GameOverBound() override;

protected:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
};

}  // namespace Ricolith
