/*
 * Recolours the background image as the score changes. OnActivated connects the score event, whose
 * callback either paints a colour at once or stores a start and a target colour for OnUpdate to
 * blend frame by frame. Both paths take their colour from GetBackgroundColor, which maps a score
 * to a point on the gradient. OnDeactivated only drops the connection; the blend state stays as it
 * was.
 */
#include "game/Scripts/GUIEffects/GameplayBackgroundColorHandler.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/Scripts/Settings/ColorsSettings.h"
#include "game/Scripts/Settings/SkinSettings.h"

namespace Ricolith {

GameplayBackgroundColorHandler::GameplayBackgroundColorHandler(IntGameEvent* scoreChanged, SkinSettings* skinSettings,
                                                               ColorsSettings* colorsSettings, Engine::Image* background)
    : _scoreChanged(scoreChanged), _skinSettings(skinSettings), _colorsSettings(colorsSettings), _background(background) {}

void GameplayBackgroundColorHandler::OnActivated() {
    if (_scoreChanged)
        scoreChanges_ = _scoreChanged->Connect(
            IntGameEvent::Callback::Bind<&GameplayBackgroundColorHandler::OnScoreChangedTryUpdateBackgroundColors>(this));
}

void GameplayBackgroundColorHandler::OnDeactivated() { scoreChanges_.Disconnect(); }

void GameplayBackgroundColorHandler::OnScoreChangedTryUpdateBackgroundColors(int newScore) {
    if (!_skinSettings || !_colorsSettings || !_background) return;
    if (!_skinSettings->ShouldLoadNewFeature() || !_colorsSettings->UseBackgroundColorGradient()) return;
    // The first score seen, and a later 0 or 1, take the direct path below. Otherwise only an
    // exact multiple starts a blend: with 10 points per level, 20 does and 21 changes nothing.
    if (newScore >= 2 && _initialBackgroundColorsSet) {
        if (newScore % _colorsSettings->BackgroundColorPerLevel() != 0) return;
        // Starting from the colour on screen lets a new blend take over a running one without a
        // jump.
        _startBackgroundColor = _background->Color();
        _targetBackgroundColor = GetBackgroundColor(newScore);
        _backgroundColorLerpTimer = 0.0f;
        _isLerpingBackgrondColors = true;
        return;
    }
    _initialBackgroundColorsSet = true;
    _background->SetColor(GetBackgroundColor(newScore));
}

Engine::Color GameplayBackgroundColorHandler::GetBackgroundColor(int score) const {
    const Engine::Gradient& gradient = _colorsSettings->BackgroundColorGradient();
    const int k = static_cast<int>(gradient.ColorKeys().size());
    // A single key (or none) has no second colour to step to.
    if (k <= 1) return gradient.Evaluate(0.0f);
    const int i = score / _colorsSettings->BackgroundColorPerLevel();
    // The remainder of i by k, so the steps wrap round. With 10 points per level and 4 keys, score
    // 50 gives i = 5, t = 5 - 1 * 4 = 1 and gradient position 1/3.
    const int t = std::clamp(i - static_cast<int>(std::floor(static_cast<float>(i) / static_cast<float>(k))) * k, 0, k);
    return gradient.Evaluate(static_cast<float>(t) / static_cast<float>(k - 1));
}

void GameplayBackgroundColorHandler::OnUpdate() {
    if (!_isLerpingBackgrondColors || !_background) return;
    // Counts the fraction of the blend done, not seconds: a frame of 0.03 s adds 0.1.
    _backgroundColorLerpTimer += static_cast<float>(Engine::Time::DeltaTime()) / LerpDuration;
    const float t = std::clamp(_backgroundColorLerpTimer, 0.0f, 1.0f);
    const Engine::Color a = _startBackgroundColor;
    const Engine::Color b = _targetBackgroundColor;
    _background->SetColor({a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t});
    if (t >= 1.0f) _isLerpingBackgrondColors = false;
}

}  // namespace Ricolith
