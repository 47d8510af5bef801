#include "game/Scripts/GUIScripts/InGame/GameplayHeaderView.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/Scripts/GUIScripts/Buttons/ButtonSubscription.h"
#include "game/Scripts/GUIScripts/CurrencyView.h"
#include "game/Scripts/GUIScripts/Pause/PauseGUI.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "game/Scripts/ScoreHandler.h"

namespace Ricolith {

void GameplayHeaderView::Init(UIManager* uiManager) {
    _uiManager = uiManager;
    if (_specialPointsView) _specialPointsView->Init();
    if (_highScoreView) _highScoreView->Init();
}

void GameplayHeaderView::Subscribe(bool add) {
    SubscribeClick<&GameplayHeaderView::OnPauseButtonClicked>(_pauseButton, this, add);
    if (!_scoreChanged) return;
    const auto cb = IntGameEvent::Callback::Bind<&GameplayHeaderView::OnScoreChangedUpdateText>(this);
    if (add) _scoreChanged->AddListener(cb);
    else _scoreChanged->RemoveListener(cb);
}

// The score may have changed while the header was hidden (a new game starts before the in-game
// screen shows again): write it now, as the counters do.
void GameplayHeaderView::OnEnable() {
    Subscribe(true);
    if (const auto* score = Scripts::ScoreHandler::instance) OnScoreChangedUpdateText(score->score());
}
void GameplayHeaderView::OnDisable() { Subscribe(false); }

void GameplayHeaderView::OnScoreChangedUpdateText(int newScore) {
    if (_scoreLabel) _scoreLabel->SetText(std::to_string(newScore));
}

void GameplayHeaderView::OnPauseButtonClicked() {
    if (_uiManager) _uiManager->Show<PauseGUI>(false);
}

}  // namespace Ricolith
