#pragma once

#include "game/Scripts/GUIScripts/InGame/FooterHandlers.h"

namespace Ricolith {

class ReturnBallsButtonView;

// Return balls: dimmed at rest, full 0.1 s of game time after a volley starts, dimmed again when
// pressed, when every ball is back or when a new game starts.
class ReturnBallsHandler final : public IReturnBallsClickHandler {
public:
    // Game seconds from the start of a volley to the button becoming usable.
    static constexpr float ShowAfterShootingStartedThreshold = 0.1f;

    explicit ReturnBallsHandler(ReturnBallsButtonView* view);

    void HandleButtonClick() override;
    void OnUpdate() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnShootingSequenceStarted();
    void OnAllBallsReturnedToPointer();
    void OnNewGameSessionStarted();
    void HandleButtonVisibility(bool isVisible);

    bool IsButtonVisible() const { return _isButtonVisible; }

private:
    void Subscribe(bool add);

    ReturnBallsButtonView* _returnBallsButtonView;
    // Game seconds; -1 when nothing is pending.
    double _showButtonTime = -1.0;
    bool _isButtonVisible = false;
};

}  // namespace Ricolith
