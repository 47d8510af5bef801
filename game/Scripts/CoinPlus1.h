#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Text;
}

namespace Ricolith::Scripts {

// The floating coin text: joins the effects container (unless told otherwise) and goes after
// destroyTime.
class CoinPlus1 final : public Engine::Component {
public:
    CoinPlus1() { DisableFrameCalls(); }
    // The text becomes "+count" and stays where it is.
    void SetCount(int count);

    Engine::Text* textMesh = nullptr;
    // Seconds of game time.
    float destroyTime = 0.6f;
    bool isSetParrent = true;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool enabledOnce_ = false;
};

}  // namespace Ricolith::Scripts
