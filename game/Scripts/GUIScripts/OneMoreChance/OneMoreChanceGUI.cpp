/*
 * Runs the offer to continue a lost game for a rewarded video. While the screen is enabled it
 * pauses the early-interstitial timer and listens to its two buttons and the countdown's end.
 * Taking the offer pauses the countdown and requests the video; the answer either puts the game
 * back into play or restarts the countdown. Declining and running out of time end in the same
 * place, ChanceUseFailed.
 */
#include "game/Scripts/GUIScripts/OneMoreChance/OneMoreChanceGUI.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "game/OneMoreChance/OneMoreChanceCounter.h"
#include "game/Scripts/Character.h"
#include "game/Scripts/GUIScripts/GameOver/GameOverGUI.h"
#include "game/Scripts/GUIScripts/InGame/InGameGUI.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/RowsManager.h"
#include "game/Scripts/SaveStateController.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/EarlyInters.h"

namespace Ricolith {

namespace {

void SetTimerPaused(bool paused) {
    if (auto* early = OvKit::AdNetworks::EarlyInters::instance()) early->TimerPaused = paused;
}

}  // namespace

void OneMoreChanceGUI::OnEnable() {
    // Raised on enable and again on disable, so a number belongs to one showing. The first showing
    // is 1, hiding makes it 2 and the next showing is 3; an answer requested during 1 no longer
    // matches.
    ++showing_;
    SetTimerPaused(true);
    if (isOneMoreChanceActive) isOneMoreChanceActive->Value(true);
    if (_useChanceButton)
        subscriptions_.push_back(_useChanceButton->onClick.Connect(
            Engine::Action::Bind<&OneMoreChanceGUI::OnOneMoreChanceButtonClick>(this)));
    if (_gameOverButton)
        subscriptions_.push_back(
            _gameOverButton->onClick.Connect(Engine::Action::Bind<&OneMoreChanceGUI::OnGameOverButtonClick>(this)));
    if (_gameOverCounterFinished)
        subscriptions_.push_back(_gameOverCounterFinished->Connect(
            Engine::Action::Bind<&OneMoreChanceGUI::OnGameOverCountdownFinished>(this)));
}

void OneMoreChanceGUI::OnDisable() {
    ++showing_;
    SetTimerPaused(false);
    if (isOneMoreChanceActive) isOneMoreChanceActive->Value(false);
    // Destroying the scoped connections disconnects the handlers. If they stayed, the next enable
    // would add a second set and one click would run its handler twice.
    subscriptions_.clear();
}

void OneMoreChanceGUI::OnOneMoreChanceButtonClick() { TryUseChance(); }
void OneMoreChanceGUI::OnGameOverButtonClick() { ChanceUseFailed(); }
void OneMoreChanceGUI::OnGameOverCountdownFinished() { ChanceUseFailed(); }

void OneMoreChanceGUI::TryUseChance() {
    // Stops the countdown from ending the game while the video plays; OnRewardedVideoShow restarts
    // it if no reward was earned.
    if (_counter) _counter->PauseCountdown();
    auto* ads = AdNetworksManager::instance();
    if (!ads) return;
    // The ad may answer after this screen was hidden or the scene was reloaded.
    const Engine::Handle<OneMoreChanceGUI> self = this;
    const std::uint64_t showing = showing_;
    ads->ShowRewardedVideo(
        [self, showing](bool showSuccess) {
            OneMoreChanceGUI* screen = self.Get();
            // Both tests are needed: the handle covers a destroyed screen, the number one that
            // still exists but has been hidden or shown again since.
            if (!screen || screen->showing_ != showing) {
                Engine::Log::Warning("[OneMoreChance]: a rewarded answer ({}) came after the screen was left; ignored",
                                     showSuccess);
                return;
            }
            screen->OnRewardedVideoShow(showSuccess);
        },
        "", false, "oneMoreChance", nullptr);
}

void OneMoreChanceGUI::OnRewardedVideoShow(bool showSuccess) {
    if (showSuccess) ChanceUsedSuccess();
    else if (_counter) _counter->RestartCountdown();
}

void OneMoreChanceGUI::ChanceUsedSuccess() {
    if (Scripts::RowsManager::instance) Scripts::RowsManager::instance->DestroyFirstTwoRow();
    if (GameManager::instance) GameManager::instance->_gameState = GameState::game;
    if (auto* ads = AdNetworksManager::instance()) ads->ShowBanner("", "", false);
    if (Character::instance) Character::instance->ShowBallSprite();
    if (uiManager) uiManager->Hide<OneMoreChanceGUI>();
    // Runs last, once the rows are gone and the state is game again, so the save controller reads
    // the continued game and not the lost one.
    if (Scripts::SaveStateController::instance) Scripts::SaveStateController::instance->ReadCurrentState();
}

void OneMoreChanceGUI::ChanceUseFailed() {
    // Without a UI manager nothing is hidden, so the offer stays up. Otherwise the in-game screen
    // is hidden as well, before the game-over screen opens.
    if (!uiManager) return;
    uiManager->Hide<OneMoreChanceGUI>();
    uiManager->Hide<InGameGUI>();
    uiManager->Show<GameOverGUI>(false);
}

}  // namespace Ricolith
