#pragma once

#include "engine/core/Component.h"

namespace Engine {
class Text;
}

namespace Ricolith {

// The localised "txt_best" caption, a blank and the high score.
class RC_UiText_BestScore final : public Engine::Component {
public:
    void ShowScore();

    Engine::Text* _scoreText = nullptr;

protected:
    void Start() override;
    void OnEnable() override;

private:
    bool started_ = false;
};

}  // namespace Ricolith
