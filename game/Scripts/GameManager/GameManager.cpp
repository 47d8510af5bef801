/*
 * Drives the session between play and game over and times the mid-game interstitial. StartNewGame
 * resets the score, rows, launcher, effects and display ball before it raises the started event
 * and sets the state. GameOver deletes the save and raises its own event. Update watches the
 * launcher each frame and requests the interstitial once a volley is fired and its balls are gone.
 * Singletons and scene references are tested before use, so one that is absent just skips its
 * step.
 */
#include "game/Scripts/GameManager/GameManager.h"

#include <memory>

#include "engine/core/Application.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/Events/ShopItemVariable.h"
#include "game/Scripts/GameManager/MainBall.h"
#include "game/Scripts/GUIScripts/InGame/TutorialElements.h"
#include "game/Scripts/GraphicEffectsContainer.h"
#include "game/Scripts/HelperAPI/PlayerPrefsManager.h"
#include "game/Scripts/RowsManager.h"
#include "game/Scripts/SaveStateController.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/Settings/ShopSettings.h"
#include "game/Scripts/ShootHandler.h"
#include "game/Scripts/SoundsManager.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"

namespace Ricolith {

GameManager::GameManager() { instance = this; }
GameManager::~GameManager() {
    if (instance == this) instance = nullptr;
}

void GameManager::Awake() {
    Engine::Application::SetTargetFrameRate(TargetFrameRate);
    instance = this;
    SetInitialBallSkin();
}

// With no stored skin name, or an empty one, the default skin is used. Cost 0 and IsLocked false
// present the skin in use as already owned.
void GameManager::SetInitialBallSkin() {
    if (!_shopSettings || !_shopItemToUse) return;
    std::string name = Scripts::PlayerPrefsManager::GetString(_shopSettings->ShopItemToUsePlayerPrefString(), "");
    if (name.empty()) name = _shopSettings->GetDefaultSkinName();
    auto skin = std::make_shared<SkinParameters>();
    skin->Name = name;
    skin->Sprite = _shopSettings->GetBallSkinSprite(name);
    skin->Cost = 0;
    skin->IsLocked = false;
    _shopItemToUse->Value(std::move(skin));
}

void GameManager::OnEnable() {
    if (_newGameSessionRequested)
        newGameRequests_ = _newGameSessionRequested->Connect(Engine::Action::Bind<&GameManager::StartNewGame>(this));
}

void GameManager::OnDisable() { newGameRequests_.Disconnect(); }

void GameManager::StartNewGame() {
    if (Scripts::ScoreHandler::instance) Scripts::ScoreHandler::instance->reset();
    if (Scripts::RowsManager::instance) Scripts::RowsManager::instance->Reset();
    if (ShootHandler::instance) ShootHandler::instance->Reset();
    if (Scripts::GraphicEffectsContainer::instance) Scripts::GraphicEffectsContainer::instance->Reset();
    if (MainBall::instance) MainBall::instance->Reset();
    // Raised before _gameState changes, so a listener called during Raise still reads the previous
    // state.
    if (_newGameSessionStarted) _newGameSessionStarted->Raise();
    _gameState = GameState::game;
    if (TutorialElements* hint = TutorialElements::Instance; hint && !hint->IsTutorialComplete()) hint->ShowTutorial();
    // The callback captures nothing and looks the ads instance up when it runs, so it does not
    // depend on this object however late that is.
    AdNetworksManager::ExecuteWhenInitialized([] {
        if (auto* ads = AdNetworksManager::instance()) ads->ShowBanner("", "", false);
    });
}

void GameManager::GameOver() {
    // Several bricks can enter the bottom trigger; only the first call deletes the save, plays the
    // sound and raises the event.
    if (_gameState == GameState::gameover) return;
    if (Scripts::SaveStateController::instance) Scripts::SaveStateController::instance->DeleteSave();
    if (Scripts::SoundsManager::instance) Scripts::SoundsManager::instance->PlayGameOverAudio();
    _gameState = GameState::gameover;
    if (_gameOver) _gameOver->Raise();
}

void GameManager::Update() {
    if (ShootHandler::instance && ShootHandler::instance->IsShootingSequentially) {
        _isWaitShootingEnd = true;
        return;
    }
    // Balls may still fly after the last one is fired, so the flag waits for them. Clearing it
    // before the routine starts gives one request per volley.
    if (_isWaitShootingEnd && !(BallsController::instance && BallsController::instance->HasActiveBalls())) {
        _isWaitShootingEnd = false;
        StartRoutine(Wait(
            [] {
                if (auto* ads = AdNetworksManager::instance()) ads->ShowInterstitial("mid_game", "midInter");
            },
            MidGameInterstitialDelay));
    }
}

// Both parameters are taken by value, so the coroutine keeps its own copies while it is suspended.
Engine::Routine GameManager::Wait(std::function<void()> a, float delay) {
    co_await Engine::WaitForSeconds{delay, Engine::Clock::Game};
    if (a) a();
}

}  // namespace Ricolith
