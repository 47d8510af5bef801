/*
 * Connects the pause screen's buttons while it is enabled and mirrors that in the gamePaused
 * variable. Continue and restart just close the screen, leaving the in-game screen below, with
 * restart first raising the new-session event. Leaving for the menu also decides whether the saved
 * game survives. OnInit builds the sound handler and the remote switch that the click handlers
 * use.
 */
#include "game/Scripts/GUIScripts/Pause/PauseGUI.h"

#include "game/Scripts/GUIScripts/Buttons/ButtonSubscription.h"
#include "game/Scripts/GUIScripts/Buttons/SoundButtonHandler.h"
#include "game/Scripts/GUIScripts/Buttons/SoundButtonView.h"
#include "game/Scripts/GUIScripts/InGame/InGameGUI.h"
#include "game/Scripts/GUIScripts/MainMenu/MainMenuGUI.h"
#include "game/Scripts/GUIScripts/Tutorial/TutorialGUI.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "game/Scripts/SaveStateController.h"
#include "game/Scripts/Settings/SkinSettings.h"
#include "kit/RateUsPopup/RateUsPopupController.h"

namespace Ricolith {

// Defined here because the unique_ptr member needs the complete IButtonClickHandler, which the
// header only forward-declares.
PauseGUI::PauseGUI() = default;
PauseGUI::~PauseGUI() = default;

void PauseGUI::OnInit() {
    // The key and default come from the skin settings when they are set. The fallback matches the
    // one in PlayButtonHandler, so both screens follow the same switch.
    if (_skinSettings)
        _useSavedProgress.emplace(_skinSettings->UseSavedProgressOnBackToMainMenuKey(),
                                  _skinSettings->UseSavedProgressOnBackToMainMenu());
    else
        _useSavedProgress.emplace("use_saved_progress_on_mainmenu", true);
    _soundButtonClickHandler = std::make_unique<SoundButtonHandler>(_soundButtonView);
}

void PauseGUI::Subscribe(bool add) {
    SubscribeClick<&PauseGUI::OnContinueButtonClicked>(_continueButton, this, add);
    SubscribeClick<&PauseGUI::OnContinueButtonClicked>(_exitBackgroundButton, this, add);
    SubscribeClick<&PauseGUI::OnRateUsButtonClicked>(_rateUsButton, this, add);
    // The sound button belongs to its own view, so without that view a null button is passed.
    SubscribeClick<&PauseGUI::OnSoundButtonClicked>(_soundButtonView ? _soundButtonView->ToggleButton() : nullptr, this, add);
    SubscribeClick<&PauseGUI::OnTutorialButtonClicked>(_tutorialButton, this, add);
    SubscribeClick<&PauseGUI::OnRestartButtonClicked>(_restartButton, this, add);
    SubscribeClick<&PauseGUI::OnMenuButtonClicked>(_menuButton, this, add);
}

void PauseGUI::OnEnable() {
    Subscribe(true);
    if (gamePaused) gamePaused->Value(true);
}

void PauseGUI::OnDisable() {
    Subscribe(false);
    if (gamePaused) gamePaused->Value(false);
}

void PauseGUI::OnContinueButtonClicked() {
    if (uiManager) uiManager->Hide<PauseGUI>();
}

void PauseGUI::OnRateUsButtonClicked() {
    if (auto* rateUs = OvKit::RateUsPopupController::instance()) rateUs->ShowReviewNow();
}

void PauseGUI::OnSoundButtonClicked() {
    if (_soundButtonClickHandler) _soundButtonClickHandler->HandleButtonClick();
}

void PauseGUI::OnTutorialButtonClicked() {
    if (uiManager) uiManager->Show<TutorialGUI>(false);
}

void PauseGUI::OnRestartButtonClicked() {
    if (_newGameSessionRequested) _newGameSessionRequested->Raise();
    if (uiManager) uiManager->Hide<PauseGUI>();
}

void PauseGUI::OnMenuButtonClicked() {
    // The save is kept only when the switch and the new-feature variant are both on; with the
    // switch on but the variant off, it is deleted. PlayButtonHandler tests the same pair before
    // choosing BScenePlay, so a change to one rule needs the other changed too.
    const bool keep = _useSavedProgress && _useSavedProgress->Value() && _skinSettings && _skinSettings->ShouldLoadNewFeature();
    if (!keep && Scripts::SaveStateController::instance) Scripts::SaveStateController::instance->DeleteSave();
    if (!uiManager) return;
    uiManager->Hide<PauseGUI>();
    uiManager->Hide<InGameGUI>();
    uiManager->Show<MainMenuGUI>(false);
}

}  // namespace Ricolith
