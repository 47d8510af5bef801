#include "game/Scripts/GUIScripts/InGame/HighScoreView.h"

#include <string>

#include "engine/ui/Text.h"

namespace Ricolith {

void HighScoreView::OnEnable() {
    if (!_highScoreChanged) return;
    _highScoreChanged->AddListener(IntVariable::Callback::Bind<&HighScoreView::OnHighScoreChanged>(this));
    OnHighScoreChanged(_highScoreChanged->Value());
}

void HighScoreView::OnDisable() {
    if (_highScoreChanged)
        _highScoreChanged->RemoveListener(IntVariable::Callback::Bind<&HighScoreView::OnHighScoreChanged>(this));
}

void HighScoreView::OnHighScoreChanged(int newHighScore) {
    if (_highScoreLabel) _highScoreLabel->SetText(std::to_string(newHighScore));
}

}  // namespace Ricolith
