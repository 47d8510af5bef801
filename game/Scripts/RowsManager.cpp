#include "game/Scripts/RowsManager.h"

#include "game/Scripts/SaveStateController.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/SoundsManager.h"
#include "kit/OvUtils/Logger/OvLogger.h"

namespace Ricolith::Scripts {

RowsManager::RowsManager() { instance = this; }
RowsManager::~RowsManager() {
    if (instance == this) instance = nullptr;
}

void RowsManager::TrySpawnRow() {
    if (IsSkipGeneration) {
        OvKit::OvLogger::Log("-----Skip------");
        IsSkipGeneration = false;
        return;
    }
    OvKit::OvLogger::Log("-----Gen------");
    if (SoundsManager::instance) SoundsManager::instance->PlayNewRowAudio();
    if (ScoreHandler::instance) ScoreHandler::instance->score(ScoreHandler::instance->score() + 1);
}

void RowsManager::Reset() {
    StopAllRoutines();
    if (SaveStateController::instance) SaveStateController::instance->DeleteSave();
}

void RowsManager::OnGameBoundsReady() {
    _isGameBoundsReady = true;
    if (!SaveStateController::instance || !SaveStateController::instance->HasValidLoadedData()) TrySpawnRow();
}

void RowsManager::OnNewGameSessionStarted() {
    if (_isGameBoundsReady) TrySpawnRow();
}

void RowsManager::OnAllBallsReturnedToPointer() {
    if (_isGameBoundsReady) TrySpawnRow();
}

void RowsManager::OnEnable() {
    if (_gameBoundsReady) _gameBoundsReady->AddListener(Engine::Action::Bind<&RowsManager::OnGameBoundsReady>(this));
    if (_newGameSessionStarted)
        _newGameSessionStarted->AddListener(Engine::Action::Bind<&RowsManager::OnNewGameSessionStarted>(this));
    if (_allBallsReturnedToPointer)
        _allBallsReturnedToPointer->AddListener(Engine::Action::Bind<&RowsManager::OnAllBallsReturnedToPointer>(this));
}

void RowsManager::OnDisable() {
    if (_gameBoundsReady) _gameBoundsReady->RemoveListener(Engine::Action::Bind<&RowsManager::OnGameBoundsReady>(this));
    if (_newGameSessionStarted)
        _newGameSessionStarted->RemoveListener(Engine::Action::Bind<&RowsManager::OnNewGameSessionStarted>(this));
    if (_allBallsReturnedToPointer)
        _allBallsReturnedToPointer->RemoveListener(Engine::Action::Bind<&RowsManager::OnAllBallsReturnedToPointer>(this));
}

}  // namespace Ricolith::Scripts
