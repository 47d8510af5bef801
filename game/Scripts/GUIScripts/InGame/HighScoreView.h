#pragma once

#include "engine/core/ScopedConnection.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/GUIScripts/CurrencyView.h"

namespace Engine {
class Text;
}

namespace Ricolith {

// The best score as decimal text, following its variable while enabled.
class HighScoreView final : public CurrencyView {
public:
    void Init() override {}
    void OnHighScoreChanged(int newHighScore);

    // Scene data.
    Engine::Text* _highScoreLabel = nullptr;
    IntVariable* _highScoreChanged = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::ScopedConnection highScoreChanges_;
};

}  // namespace Ricolith
