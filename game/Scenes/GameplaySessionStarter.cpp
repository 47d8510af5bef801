/*
 * Raises the new-game request unless a game is already running, then fits the camera once on the
 * first late update; an unset event or handler is skipped.
 */
#include "game/Scenes/GameplaySessionStarter.h"

#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/ScreenScale/GameplayBoundsFitHandler.h"

namespace Ricolith {

void GameplaySessionStarter::Start() {
    if (GameManager::instance && GameManager::instance->IsGameRunning()) return;
    if (_newGameSessionRequested) _newGameSessionRequested->Raise();
}

void GameplaySessionStarter::LateUpdate() {
    if (fitStarted_) return;
    fitStarted_ = true;
    if (_fitHandler) _fitHandler->AdjustCameraToFitWidth();
}

}  // namespace Ricolith
