/*
 * Decides whether pressing Play has to request a new game session, then swaps the screens in
 * either case. StartGame picks between two rules: BScenePlay leaves a running game alone, while
 * the other path looks only at whether the save controller holds valid data.
 */
#include "game/Scripts/GUIScripts/MainMenu/PlayButtonHandler.h"

#include "game/Scripts/GUIScripts/InGame/InGameGUI.h"
#include "game/Scripts/GUIScripts/MainMenu/MainMenuGUI.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/SaveStateController.h"
#include "game/Scripts/Settings/SkinSettings.h"

namespace Ricolith {

namespace {
// Without skin settings the switch falls back to a fixed key with default true; PauseGUI uses the
// same pair, so both screens read the same switch.
MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<bool> KeepProgressSwitch(const SkinSettings* s) {
    return {s ? s->UseSavedProgressOnBackToMainMenuKey() : std::string("use_saved_progress_on_mainmenu"),
            s ? s->UseSavedProgressOnBackToMainMenu() : true};
}
}  // namespace

PlayButtonHandler::PlayButtonHandler(SkinSettings* skinSettings, GameEvent* newGameSessionRequested, UIManager* uiManager)
    : _skinSettings(skinSettings),
      _useSavedProgress(KeepProgressSwitch(skinSettings)),
      _newGameSessionRequested(newGameSessionRequested),
      _uiManager(uiManager) {}

void PlayButtonHandler::StartGame() {
    const bool keepProgress = _useSavedProgress.Value();
    if (keepProgress && _skinSettings && _skinSettings->ShouldLoadNewFeature()) {
        BScenePlay();
        return;
    }
    TryRequestGameSession();
    SetGuiVisibilityAndSkin();
}

void PlayButtonHandler::BScenePlay() {
    // A game in state game is left untouched and just gets its screen back; in another state the
    // request is still dropped if the save controller holds a loaded game.
    if (!GameManager::instance || GameManager::instance->GameState() != GameState::game) TryRequestGameSession();
    SetGuiVisibilityAndSkin();
}

void PlayButtonHandler::TryRequestGameSession() {
    const auto* save = Scripts::SaveStateController::instance;
    // The held game is restored by the save controller once the play field is measured.
    if (save && save->HasValidLoadedData()) return;
    if (_newGameSessionRequested) _newGameSessionRequested->Raise();
}

void PlayButtonHandler::SetGuiVisibilityAndSkin() {
    if (!_uiManager) return;
    _uiManager->Hide<MainMenuGUI>();
    _uiManager->Show<InGameGUI>(false);
}

}  // namespace Ricolith
