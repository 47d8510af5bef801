#pragma once

#include <memory>

#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/GUIScripts/UIEntity.h"

namespace Engine {
class Button;
}

namespace Ricolith {

class CurrencyView;
class IButtonClickHandler;
class SkinSettings;

// The main menu. Stops the game clock while shown; the first time an instance is shown it
// presses Play by itself, so a player lands straight in a game.
class MainMenuGUI final : public UIEntity {
public:
    MainMenuGUI();
    ~MainMenuGUI() override;

    void TryAutostartGame();
    void OnTutorialButtonClicked();
    void OnPlayButtonClicked();
    void OnSettingsButtonClicked();
    void OnShopButtonClicked();
    void OnRateUsButtonClicked();

    // Scene data.
    SkinSettings* _skinSettings = nullptr;
    GameEvent* _newGameSessionRequested = nullptr;
    BoolVariable* isMainMenuActive = nullptr;
    CurrencyView* _specialPointsView = nullptr;
    CurrencyView* _highScoreView = nullptr;
    Engine::Button* _tutorialButton = nullptr;
    Engine::Button* _playButton = nullptr;
    Engine::Button* _settingsButton = nullptr;
    Engine::Button* _shopButton = nullptr;
    Engine::Button* _rateUsButton = nullptr;

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<IButtonClickHandler> _playButtonClickHandler;
    bool _autoStarted = false;
};

}  // namespace Ricolith
