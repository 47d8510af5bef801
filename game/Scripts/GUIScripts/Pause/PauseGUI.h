/*
 * Declares the pause screen's scene references and click handlers, with the two helpers that
 * OnInit creates and the clicks later use.
 */
#pragma once

#include <memory>
#include <optional>

#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/GUIScripts/UIEntity.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace Engine {
class Button;
}

namespace Ricolith {

class IButtonClickHandler;
class SkinSettings;
class SoundButtonView;

// The pause screen over the in-game screen; stops the game clock while shown.
class PauseGUI final : public UIEntity {
public:
    PauseGUI();
    ~PauseGUI() override;

    void OnContinueButtonClicked();
    void OnRateUsButtonClicked();
    void OnSoundButtonClicked();
    void OnTutorialButtonClicked();
    void OnRestartButtonClicked();
    void OnMenuButtonClicked();

    // Scene data.
    SkinSettings* _skinSettings = nullptr;
    // Set to true on enable and to false on disable.
    BoolVariable* gamePaused = nullptr;
    GameEvent* _newGameSessionRequested = nullptr;
    Engine::Button* _continueButton = nullptr;
    // Acts as continue.
    Engine::Button* _exitBackgroundButton = nullptr;
    Engine::Button* _rateUsButton = nullptr;
    Engine::Button* _tutorialButton = nullptr;
    Engine::Button* _restartButton = nullptr;
    Engine::Button* _menuButton = nullptr;
    SoundButtonView* _soundButtonView = nullptr;

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // One list serves both directions, so a button added there is connected on enable and
    // disconnected on disable.
    void Subscribe(bool add);

    std::unique_ptr<IButtonClickHandler> _soundButtonClickHandler;
    // Empty until OnInit, because its key and default come from _skinSettings, which is scene data
    // and not known at construction. While empty, the menu button treats progress as not to be
    // kept.
    std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<bool>> _useSavedProgress;
};

}  // namespace Ricolith
