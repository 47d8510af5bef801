/*
 * Loads the "shown" flag from the preferences when the component wakes, and writes it back through
 * the setter, so memory and preference change together. Other code reaches the component through
 * the static Instance.
 */
#include "game/Scripts/GUIScripts/InGame/TutorialElements.h"

#include "engine/core/GameObject.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/HelperAPI/PlayerPrefsManager.h"
#include "game/TutorialController/TutorialController.h"

namespace Ricolith {

void TutorialElements::Awake() {
    Instance = this;
    _isTutorialComplete = Scripts::PlayerPrefsManager::GetInt(tutorialShownPrefsKey, 0) == 1;
}

void TutorialElements::OnDestroy() {
    // A newer component may already have taken over Instance; clearing it then would lose the live
    // one.
    if (Instance == this) Instance = nullptr;
}

void TutorialElements::IsTutorialComplete(bool value) {
    _isTutorialComplete = value;
    Scripts::PlayerPrefsManager::SetInt(tutorialShownPrefsKey, value ? 1 : 0);
}

void TutorialElements::ShowTutorial() {
    if (!GameManager::instance || !GameManager::instance->IsGameRunning()) return;
    if (!TutorialController::IsNewTutorial()) return;
    if (_container) _container->SetActive(false);
    if (!_isTutorialComplete) IsTutorialComplete(true);
}

}  // namespace Ricolith
