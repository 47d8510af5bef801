/*
 * Makes the return-balls button usable shortly after a volley starts and dims it when the volley
 * is over. The start event only stores a due time, and OnUpdate shows the button once game time
 * reaches it. A click, the return of all balls and a new game all end in
 * HandleButtonVisibility(false), which also cancels a pending show.
 */
#include "game/Scripts/GUIScripts/InGame/ReturnBallsHandler.h"

#include "engine/time/Time.h"
#include "game/Scripts/GUIScripts/InGame/ReturnBallsButtonView.h"

namespace Ricolith {

ReturnBallsHandler::ReturnBallsHandler(ReturnBallsButtonView* view) : _returnBallsButtonView(view) {
    if (_returnBallsButtonView) _returnBallsButtonView->ToggleButtonVisibility(false);
}

// Adding and removing bind the same methods to the same object, so each removal matches its
// earlier addition. Null events are skipped.
void ReturnBallsHandler::Subscribe(bool add) {
    if (!_returnBallsButtonView) return;
    auto bind = [&](GameEvent* e, Engine::Action a) {
        if (!e) return;
        if (add) e->AddListener(a);
        else e->RemoveListener(a);
    };
    bind(_returnBallsButtonView->ShootingSequenceStarted(),
         Engine::Action::Bind<&ReturnBallsHandler::OnShootingSequenceStarted>(this));
    bind(_returnBallsButtonView->AllBallsReturnedToPointer(),
         Engine::Action::Bind<&ReturnBallsHandler::OnAllBallsReturnedToPointer>(this));
    bind(_returnBallsButtonView->NewGameSessionStarted(),
         Engine::Action::Bind<&ReturnBallsHandler::OnNewGameSessionStarted>(this));
}

void ReturnBallsHandler::OnActivated() { Subscribe(true); }
void ReturnBallsHandler::OnDeactivated() { Subscribe(false); }

void ReturnBallsHandler::OnShootingSequenceStarted() {
    // A volley started at 12.0 makes the button due at 12.1.
    _showButtonTime = Engine::Time::GameTime() + ShowAfterShootingStartedThreshold;
}

void ReturnBallsHandler::OnUpdate() {
    // A negative time means nothing is pending; without that test the button would show at once,
    // as game time is already past -1.
    if (_isButtonVisible || _showButtonTime < 0.0 || Engine::Time::GameTime() < _showButtonTime) return;
    _showButtonTime = -1.0;
    _isButtonVisible = true;
    if (_returnBallsButtonView) _returnBallsButtonView->ToggleButtonVisibility(true);
}

void ReturnBallsHandler::HandleButtonClick() {
    if (_returnBallsButtonView && _returnBallsButtonView->ReturnBallsRequestedByPlayer())
        _returnBallsButtonView->ReturnBallsRequestedByPlayer()->Raise();
    HandleButtonVisibility(false);
}

void ReturnBallsHandler::OnAllBallsReturnedToPointer() { HandleButtonVisibility(false); }
void ReturnBallsHandler::OnNewGameSessionStarted() { HandleButtonVisibility(false); }

void ReturnBallsHandler::HandleButtonVisibility(bool isVisible) {
    // Clears the due time so that a volley ended within its first 0.1 s cannot light the button
    // afterwards.
    if (!isVisible) _showButtonTime = -1.0;
    _isButtonVisible = isVisible;
    if (_returnBallsButtonView) _returnBallsButtonView->ToggleButtonVisibility(isVisible);
}

}  // namespace Ricolith
