/*
 * Runs the end-of-game screen from its display to the player's next choice. OnInit prepares the
 * remote flag that the menu button reads later; OnEnable clears the save, asks for an ad, fills in
 * the scores and connects the buttons, and OnDisable releases those connections. The button
 * handlers then swap screens through uiManager, reload the scene or start a rewarded video. The
 * video's answer can outlive the screen, so its payout does not depend on it.
 */
#include "game/Scripts/GUIScripts/GameOver/GameOverGUI.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/CoinEffectSpawner/CoinEffectSpawner.h"
#include "game/Scripts/GUIScripts/InGame/InGameGUI.h"
#include "game/Scripts/GUIScripts/MainMenu/MainMenuGUI.h"
#include "game/Scripts/GUIScripts/Pause/PauseGUI.h"
#include "game/Scripts/GUIScripts/Settings/SettingsGUI.h"
#include "game/Scripts/GUIScripts/Shop/ShopGUI.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "game/Scripts/SaveStateController.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/Settings/SkinSettings.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/RateUsPopup/RateUsPopupController.h"

namespace Ricolith {

void GameOverGUI::OnInit() {
    // Without skin settings the flag still works, with this literal key and a default of true.
    const std::string key = _skinSettings ? _skinSettings->UseSavedProgressOnBackToMainMenuKey()
                                          : std::string("use_saved_progress_on_mainmenu");
    const bool byDefault = _skinSettings ? _skinSettings->UseSavedProgressOnBackToMainMenu() : true;
    _useSavedProgress = std::make_unique<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<bool>>(key, byDefault);
}

void GameOverGUI::OnEnable() {
    if (Scripts::SaveStateController::instance) Scripts::SaveStateController::instance->DeleteSave();
    ShowGameOverAds();
    const auto* score = Scripts::ScoreHandler::instance;
    if (_scoreLabel) _scoreLabel->SetText(std::to_string(score ? score->score() : 0));
    if (_highScoreLabel) _highScoreLabel->SetText(std::to_string(score ? score->highScore() : 0));
    // Exactly one of the two panels is meant for a given result: a record set in this session
    // shows the high-score panel, anything else, a missing score handler included, the best-score
    // panel.
    const bool newBest = score && score->highscoreScoredInThisSession;
    if (_highScorePanel) _highScorePanel->SetActive(newBest);
    if (_bestScorePanel) _bestScorePanel->SetActive(!newBest);
    const auto click = [this](Engine::Button* button, Engine::Action callback) {
        // The stored connection keeps the callback attached until OnDisable clears the list;
        // without that, showing the screen again would make one click run its handler twice.
        if (button) subscriptions_.push_back(button->onClick.Connect(std::move(callback)));
    };
    click(_restartGameButton, Engine::Action::Bind<&GameOverGUI::OnRestartGameButtonClicked>(this));
    click(_settingsButton, Engine::Action::Bind<&GameOverGUI::OnSettingsButtonClicked>(this));
    click(_shopButton, Engine::Action::Bind<&GameOverGUI::OnShopButtonClicked>(this));
    click(_rateUsButton, Engine::Action::Bind<&GameOverGUI::OnRateUsButtonClicked>(this));
    click(_mainMenuButton, Engine::Action::Bind<&GameOverGUI::OnMenuButtonClicked>(this));
}

void GameOverGUI::OnDisable() { subscriptions_.clear(); }

void GameOverGUI::ShowGameOverAds() {
    if (auto* ads = AdNetworksManager::instance()) ads->ShowInterstitialStandard();
}

void GameOverGUI::OnRestartGameButtonClicked() {
    // Raised before the uiManager check, so the new session is requested even when there are no
    // screens to swap.
    if (_newGameSessionRequested) _newGameSessionRequested->Raise();
    if (!uiManager) return;
    uiManager->Hide<GameOverGUI>();
    uiManager->Show<InGameGUI>(false);
}

void GameOverGUI::OnGetCoinButtonClick() {
    auto* ads = AdNetworksManager::instance();
    // With no video loaded the click does nothing, and the button stays usable for another try.
    if (!ads || !ads->RewardedVideoLoaded()) return;
    // The answer may come after the scene was reloaded: the coins are paid whenever the reward
    // was earned, the button is touched only while this screen still exists.
    const Engine::Handle<GameOverGUI> self = this;
    ads->ShowRewardedVideo(
        [self](bool earned) {
            // A video that did not earn its reward leaves both the coins and the button as they
            // were.
            if (!earned) return;
            if (GameOverGUI* screen = self.Get()) {
                screen->OnCoinsRewarded();
                return;
            }
            // The same payment as in OnCoinsRewarded, without the visuals; a change to one must be
            // made in the other. A balance of 50 becomes 70 on either path, and only one of them
            // runs per answer.
            if (auto* score = Scripts::ScoreHandler::instance) score->specialPoints(score->specialPoints() + REWARD);
        },
        "", false, "gameOverGetCoins", nullptr);
}

// The payment comes first and on its own condition, so a missing button or coin spawner costs the
// player nothing.
void GameOverGUI::OnCoinsRewarded() {
    if (auto* score = Scripts::ScoreHandler::instance) score->specialPoints(score->specialPoints() + REWARD);
    if (_rewardedCoinsButton) _rewardedCoinsButton->SetInteractable(false);
    if (_coinEffectSpawner) _coinEffectSpawner->InstantiateCoin(REWARD);
}

void GameOverGUI::OnSettingsButtonClicked() {
    if (uiManager) uiManager->Show<SettingsGUI>(false);
}

void GameOverGUI::OnShopButtonClicked() {
    if (uiManager) uiManager->Show<ShopGUI>(false);
}

void GameOverGUI::OnRateUsButtonClicked() {
    if (auto* rateUs = OvKit::RateUsPopupController::instance()) rateUs->ShowReviewNow();
}

void GameOverGUI::OnMenuButtonClicked() {
    const bool keepProgress = _useSavedProgress && _useSavedProgress->Value();
    // Both the remote flag and the new-feature variant are needed to go back by swapping screens
    // with the scene kept. If either is off, the active scene is loaded again by name and the save
    // deleted.
    if (keepProgress && _skinSettings && _skinSettings->ShouldLoadNewFeature()) {
        if (!uiManager) return;
        uiManager->Hide<PauseGUI>();
        uiManager->Hide<InGameGUI>();
        uiManager->Hide<GameOverGUI>();
        uiManager->Show<MainMenuGUI>(false);
        return;
    }
    auto& runtime = Engine::Runtime::Current();
    runtime.Scenes().LoadScene(runtime.ActiveScene().Name());
    if (Scripts::SaveStateController::instance) Scripts::SaveStateController::instance->DeleteSave();
}

}  // namespace Ricolith
