#pragma once

#include "engine/core/Component.h"
#include "engine/core/ScopedConnection.h"
#include "game/Scripts/Events/FrameworkTypes.h"

namespace Engine {
class Text;
}

namespace Ricolith {

// The older best-score label: follows its variable while enabled, from its first change.
class HighScoreText final : public Engine::Component {
public:
    void OnHighScoreChanged(int newHighScore);

    // Scene data.
    IntVariable* _onHighScoreChanged = nullptr;
    Engine::Text* _highScoreText = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::ScopedConnection highScoreChanges_;
};

}  // namespace Ricolith
