#pragma once

#include <memory>

#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/GUIScripts/UIEntity.h"

namespace Engine {
class Image;
}

namespace Ricolith {

class ColorsSettings;
class GameplayBoundsFitHandler;
class GameplayFooterView;
class GameplayHeaderView;
class IGameplayBackgroundColorHandler;
class SkinSettings;

// The screen shown during play: header, footer and the play field's background. Late in its
// first drawn frame it starts the play-field fit.
class InGameGUI final : public UIEntity {
public:
    InGameGUI();
    ~InGameGUI() override;

    // Calls the older registry, whose ShowTutorialGUI does nothing.
    void OnTutorialButtonClick();
    bool IsCameraFitted() const { return _cameraFitted; }

    // Scene data.
    IntGameEvent* _scoreChanged = nullptr;
    SkinSettings* _skinSettings = nullptr;
    ColorsSettings* _colorsSettings = nullptr;
    GameplayHeaderView* _gameplayHeaderView = nullptr;
    GameplayFooterView* _gameplayFooterView = nullptr;
    GameplayBoundsFitHandler* _gameplayBoundsFitHandler = nullptr;
    Engine::Image* _colorBackground = nullptr;

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    std::unique_ptr<IGameplayBackgroundColorHandler> _backgroundColorHandler;
    bool _cameraFitted = false;
};

}  // namespace Ricolith
