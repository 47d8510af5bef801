#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Text;
}

namespace Ricolith {

// The older score label: the score handler's current score, written every frame.
class ScoreText final : public Engine::Component {
public:
    Engine::Text* scoreText = nullptr;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace Ricolith
