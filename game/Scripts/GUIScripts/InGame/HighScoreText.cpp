/*
 * Writes the best score to the text component on its own object whenever the variable reports a
 * change between enable and disable.
 */
#include "game/Scripts/GUIScripts/InGame/HighScoreText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Ricolith {

// Replaces any label set in the scene data with the one found on this object.
void HighScoreText::Awake() { _highScoreText = GetComponent<Engine::Text>(); }

void HighScoreText::OnEnable() {
    if (_onHighScoreChanged)
        highScoreChanges_ =
            _onHighScoreChanged->Connect(IntVariable::Callback::Bind<&HighScoreText::OnHighScoreChanged>(this));
}

void HighScoreText::OnDisable() { highScoreChanges_.Disconnect(); }

void HighScoreText::OnHighScoreChanged(int newHighScore) {
    if (_highScoreText) _highScoreText->SetText(std::to_string(newHighScore));
}

}  // namespace Ricolith
