/*
 * Keeps the best-score label equal to its variable while enabled, with a connection made on enable
 * and dropped on disable.
 */
#include "game/Scripts/GUIScripts/InGame/HighScoreView.h"

#include <string>

#include "engine/ui/Text.h"

namespace Ricolith {

void HighScoreView::OnEnable() {
    if (!_highScoreChanged) return;
    highScoreChanges_ =
        _highScoreChanged->Connect(IntVariable::Callback::Bind<&HighScoreView::OnHighScoreChanged>(this));
    // Shows the present value straight away instead of waiting for the next change.
    OnHighScoreChanged(_highScoreChanged->Value());
}

void HighScoreView::OnDisable() { highScoreChanges_.Disconnect(); }

void HighScoreView::OnHighScoreChanged(int newHighScore) {
    if (_highScoreLabel) _highScoreLabel->SetText(std::to_string(newHighScore));
}

}  // namespace Ricolith
