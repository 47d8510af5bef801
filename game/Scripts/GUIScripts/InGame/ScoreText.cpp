/*
 * Looks up the text component once in Awake, then rewrites it from the score handler in each
 * Update that finds both present.
 */
#include "game/Scripts/GUIScripts/InGame/ScoreText.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/Scripts/ScoreHandler.h"

namespace Ricolith {

void ScoreText::Awake() { scoreText = GetComponent<Engine::Text>(); }

void ScoreText::Update() {
    if (scoreText && Scripts::ScoreHandler::instance)
        scoreText->SetText(std::to_string(Scripts::ScoreHandler::instance->score()));
}

}  // namespace Ricolith
