/*
 * Runs the in-game screen by setting up its header and footer and passing its own enable, disable
 * and frame calls to a background colour handler. That handler is made in OnInit, so an enable
 * before then leaves it without OnActivated. The camera fit is separate and is tried once, in the
 * first LateUpdate.
 */
#include "game/Scripts/GUIScripts/InGame/InGameGUI.h"

#include "game/Scripts/GUIEffects/GameplayBackgroundColorHandler.h"
#include "game/Scripts/GUIScripts/GUIManager.h"
#include "game/Scripts/GUIScripts/GameAnalytics.h"
#include "game/Scripts/GUIScripts/InGame/GameplayFooterView.h"
#include "game/Scripts/GUIScripts/InGame/GameplayHeaderView.h"
#include "game/Scripts/ScreenScale/GameplayBoundsFitHandler.h"

namespace Ricolith {

InGameGUI::InGameGUI() = default;
InGameGUI::~InGameGUI() = default;

void InGameGUI::OnInit() {
    _backgroundColorHandler =
        std::make_unique<GameplayBackgroundColorHandler>(_scoreChanged, _skinSettings, _colorsSettings, _colorBackground);
    if (_gameplayHeaderView) _gameplayHeaderView->Init(uiManager);
    if (_gameplayFooterView) _gameplayFooterView->Init();
}

void InGameGUI::OnTutorialButtonClick() {
    if (GUIManager::instance) GUIManager::instance->ShowTutorialGUI();
}

void InGameGUI::OnEnable() {
    GameAnalytics::CustomEvent("GamePlayLoaded");
    if (_backgroundColorHandler) _backgroundColorHandler->OnActivated();
}

void InGameGUI::OnDisable() {
    if (_backgroundColorHandler) _backgroundColorHandler->OnDeactivated();
}

void InGameGUI::Update() {
    if (_backgroundColorHandler) _backgroundColorHandler->OnUpdate();
}

void InGameGUI::LateUpdate() {
    if (_cameraFitted) return;
    // Set before the null test and never cleared, so hiding and showing the screen does not fit
    // the camera again.
    _cameraFitted = true;
    if (_gameplayBoundsFitHandler) _gameplayBoundsFitHandler->AdjustCameraToFitWidth();
}

}  // namespace Ricolith
