#pragma once

#include "game/Scripts/Events/FrameworkTypes.h"
#include "game/Scripts/GUIScripts/Buttons/IButtonClickHandler.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace Ricolith {

class SkinSettings;
class UIManager;

// Play: resumes the game held in the scene or starts a new one, then swaps the main menu for
// the in-game screen. A game is resumed when the keep-progress switch is on in the new-feature
// variant and a game runs, or when the save controller holds a game with rows.
class PlayButtonHandler final : public IButtonClickHandler {
public:
    PlayButtonHandler(SkinSettings* skinSettings, GameEvent* newGameSessionRequested, UIManager* uiManager);

    void HandleButtonClick() override { StartGame(); }
    void StartGame();
    void BScenePlay();
    void TryRequestGameSession();
    void SetGuiVisibilityAndSkin();

private:
    SkinSettings* _skinSettings;
    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<bool> _useSavedProgress;
    GameEvent* _newGameSessionRequested;
    UIManager* _uiManager;
};

}  // namespace Ricolith
