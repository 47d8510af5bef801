#pragma once

#include <memory>

#include "game/Scripts/GUIScripts/InGame/FooterHandlers.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace Ricolith {

class GameManager;
class UndoButtonView;

// Undo the last turn for a rewarded video. Full only when the remote switch is on, ads are
// initialised, a rewarded video is loaded and a previous turn is held; dimmed from the start of
// every volley and after an undo.
class UndoButtonHandler final : public IUndoButtonClickHandler {
public:
    static constexpr const char* RemoteUndoButtonAllowedKey = "show_undo_button";

    UndoButtonHandler(UndoButtonView* view, GameManager* gameManager);

    void HandleButtonClick() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void UpdateVisibility();
    void OnShootingSequenceStarted();
    void OnAllBallsReturnedToPointer();
    void HandleUndoReward(bool isRewarded);

private:
    void Subscribe(bool add);

    UndoButtonView* _undoButtonView;
    GameManager* _gameManager;
    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<bool> _isButtonUndoAllowed{RemoteUndoButtonAllowedKey, false};
    // Expires with the handler: an ad answer that comes later is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Ricolith
