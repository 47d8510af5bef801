#pragma once

#include "engine/core/Component.h"
#include "game/Scripts/Events/FrameworkTypes.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Ricolith {

class CurrencyView;
class UIManager;

// Above the play field: score, best score, coins and the pause button.
class GameplayHeaderView final : public Engine::Component {
public:
    void Init(UIManager* uiManager);
    // The label changes when the score event is raised and when the header is shown.
    void OnScoreChangedUpdateText(int newScore);
    void OnPauseButtonClicked();

    // Scene data.
    IntGameEvent* _scoreChanged = nullptr;
    Engine::Button* _pauseButton = nullptr;
    CurrencyView* _specialPointsView = nullptr;
    CurrencyView* _highScoreView = nullptr;
    Engine::Text* _scoreLabel = nullptr;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Subscribe(bool add);

    UIManager* _uiManager = nullptr;
};

}  // namespace Ricolith
