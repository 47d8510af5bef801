/*
 * Connects the main menu's buttons while it is shown and routes each click: play goes to a
 * PlayButtonHandler, tutorial, settings and shop open their screens through the UI manager, and
 * rate-us goes to the review popup. OnInit has to run before the first OnEnable, because that
 * enable already presses Play through the handler built in OnInit.
 */
#include "game/Scripts/GUIScripts/MainMenu/MainMenuGUI.h"

#include "game/Scripts/GUIScripts/Buttons/ButtonSubscription.h"
#include "game/Scripts/GUIScripts/CurrencyView.h"
#include "game/Scripts/GUIScripts/GameAnalytics.h"
#include "game/Scripts/GUIScripts/MainMenu/PlayButtonHandler.h"
#include "game/Scripts/GUIScripts/Settings/SettingsGUI.h"
#include "game/Scripts/GUIScripts/Shop/ShopGUI.h"
#include "game/Scripts/GUIScripts/Tutorial/TutorialGUI.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "kit/RateUsPopup/RateUsPopupController.h"

namespace Ricolith {

// Defined here, where IButtonClickHandler is a complete type; the header only forward-declares it,
// and destroying the unique_ptr needs the full class.
MainMenuGUI::MainMenuGUI() = default;
MainMenuGUI::~MainMenuGUI() = default;

void MainMenuGUI::OnInit() {
    _playButtonClickHandler = std::make_unique<PlayButtonHandler>(_skinSettings, _newGameSessionRequested, uiManager);
    if (_specialPointsView) _specialPointsView->Init();
    if (_highScoreView) _highScoreView->Init();
    GameAnalytics::CustomEvent("MainMenuLoaded");
}

void MainMenuGUI::OnEnable() {
    if (isMainMenuActive) isMainMenuActive->Value(true);
    SubscribeClick<&MainMenuGUI::OnTutorialButtonClicked>(_tutorialButton, this, true);
    SubscribeClick<&MainMenuGUI::OnPlayButtonClicked>(_playButton, this, true);
    SubscribeClick<&MainMenuGUI::OnSettingsButtonClicked>(_settingsButton, this, true);
    SubscribeClick<&MainMenuGUI::OnShopButtonClicked>(_shopButton, this, true);
    SubscribeClick<&MainMenuGUI::OnRateUsButtonClicked>(_rateUsButton, this, true);
    // Comes last because Play hides this menu: the flag and the click listeners are in place by
    // then for OnDisable to undo.
    TryAutostartGame();
}

void MainMenuGUI::OnDisable() {
    if (isMainMenuActive) isMainMenuActive->Value(false);
    SubscribeClick<&MainMenuGUI::OnTutorialButtonClicked>(_tutorialButton, this, false);
    SubscribeClick<&MainMenuGUI::OnPlayButtonClicked>(_playButton, this, false);
    SubscribeClick<&MainMenuGUI::OnSettingsButtonClicked>(_settingsButton, this, false);
    SubscribeClick<&MainMenuGUI::OnShopButtonClicked>(_shopButton, this, false);
    SubscribeClick<&MainMenuGUI::OnRateUsButtonClicked>(_rateUsButton, this, false);
}

void MainMenuGUI::TryAutostartGame() {
    // The first enable finds false, sets true and presses Play; a later enable, such as a return
    // from the pause screen, stops here. The flag is set even when there is no handler to press.
    if (_autoStarted) return;
    _autoStarted = true;
    if (_playButtonClickHandler) _playButtonClickHandler->HandleButtonClick();
}

void MainMenuGUI::OnTutorialButtonClicked() {
    if (uiManager) uiManager->Show<TutorialGUI>(false);
}
void MainMenuGUI::OnPlayButtonClicked() {
    if (_playButtonClickHandler) _playButtonClickHandler->HandleButtonClick();
}
void MainMenuGUI::OnSettingsButtonClicked() {
    if (uiManager) uiManager->Show<SettingsGUI>(false);
}
void MainMenuGUI::OnShopButtonClicked() {
    if (uiManager) uiManager->Show<ShopGUI>(false);
}
void MainMenuGUI::OnRateUsButtonClicked() {
    if (auto* rateUs = OvKit::RateUsPopupController::instance()) rateUs->ShowReviewNow();
}

}  // namespace Ricolith
