/*
 * Refreshes the caption at Start and at each later enable, so a reopened screen shows the current
 * high score. started_ skips the enable that precedes Start, and without a score handler the
 * number stays empty.
 */
#include "game/SmallComponents/RC_UiText_BestScore.h"

#include <fmt/format.h>

#include "engine/ui/Text.h"
#include "game/Scripts/ScoreHandler.h"
#include "kit/Localizator/LocalizationController.h"

namespace Ricolith {

void RC_UiText_BestScore::Start() {
    started_ = true;
    ShowScore();
}

void RC_UiText_BestScore::OnEnable() {
    if (started_) ShowScore();
}

void RC_UiText_BestScore::ShowScore() {
    if (!_scoreText) return;
    const auto* score = Scripts::ScoreHandler::instance;
    _scoreText->SetText(fmt::format("{0} {1}", OvLocalization::LocalizationController::GetLocalizedString("txt_best"),
                                    score ? std::to_string(score->highScore()) : std::string{}));
}

}  // namespace Ricolith
