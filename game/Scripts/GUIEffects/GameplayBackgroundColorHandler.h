#pragma once

#include "engine/core/ScopedConnection.h"
#include "engine/math/Color.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/GUIEffects/IGameplayBackgroundColorHandler.h"

namespace Engine {
class Image;
}

namespace Ricolith {

class ColorsSettings;
class SkinSettings;

// The play-field background colour by score level, in the new-feature variant only: the
// gradient's keys in turn, one per BackgroundColorPerLevel points of score; the first colour
// of a game is set at once, later ones blended over LerpDuration game seconds.
class GameplayBackgroundColorHandler final : public IGameplayBackgroundColorHandler {
public:
    static constexpr float LerpDuration = 0.3f;

    GameplayBackgroundColorHandler(IntGameEvent* scoreChanged, SkinSettings* skinSettings, ColorsSettings* colorsSettings,
                                   Engine::Image* background);
    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate() override;
    void OnScoreChangedTryUpdateBackgroundColors(int newScore);
    Engine::Color GetBackgroundColor(int score) const;
    bool IsBlending() const { return _isLerpingBackgrondColors; }

private:
    IntGameEvent* _scoreChanged;
    SkinSettings* _skinSettings;
    ColorsSettings* _colorsSettings;
    Engine::Image* _background;
    float _backgroundColorLerpTimer = 0.0f;
    bool _isLerpingBackgrondColors = false;
    bool _initialBackgroundColorsSet = false;
    Engine::Color _startBackgroundColor;
    Engine::Color _targetBackgroundColor;
    Engine::ScopedConnection scoreChanges_;
};

}  // namespace Ricolith
