/*
 * Drives the undo button from two game events and the readiness of ads. Activation works out the
 * button's look and then subscribes; the start of a volley dims it, and the return of the balls
 * works it out again. A click asks for a rewarded video, whose answer comes back through a
 * callback that either undoes the turn or just logs.
 */
#include "game/Scripts/GUIScripts/InGame/UndoButtonHandler.h"

#include "engine/log/Log.h"
#include "game/Scripts/GUIScripts/InGame/UndoButtonView.h"
#include "game/Scripts/SaveStateController.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"

namespace Ricolith {

namespace {
// The save controller's previous-turn support, when it has it.
template <class S>
bool PrevStateAvailable(const S& save) {
    // Chosen at compile time: a const method is called, a member convertible to bool is read, and
    // a save type with neither gives false, which keeps the button dimmed. UndoLastTurn likewise
    // compiles to nothing without an Undo method.
    if constexpr (requires { save.IsPrevStateAvailable(); }) return save.IsPrevStateAvailable();
    else if constexpr (requires { bool(save.IsPrevStateAvailable); }) return save.IsPrevStateAvailable;
    else return false;
}
template <class S>
void UndoLastTurn(S& save) {
    if constexpr (requires { save.Undo(); }) save.Undo();
}
}  // namespace

UndoButtonHandler::UndoButtonHandler(UndoButtonView* view, GameManager* gameManager)
    : _undoButtonView(view), _gameManager(gameManager) {}

void UndoButtonHandler::Subscribe(bool add) {
    if (!_undoButtonView) return;
    // Adding and removing share this helper, so a listener added to an event is removed with the
    // same binding. An event not set in the scene is skipped.
    auto bind = [&](GameEvent* e, Engine::Action a) {
        if (!e) return;
        if (add) e->AddListener(a);
        else e->RemoveListener(a);
    };
    bind(_undoButtonView->ShootingSequenceStarted(),
         Engine::Action::Bind<&UndoButtonHandler::OnShootingSequenceStarted>(this));
    bind(_undoButtonView->AllBallsReturnedToPointer(),
         Engine::Action::Bind<&UndoButtonHandler::OnAllBallsReturnedToPointer>(this));
}

void UndoButtonHandler::OnActivated() {
    UpdateVisibility();
    Subscribe(true);
}

void UndoButtonHandler::OnDeactivated() { Subscribe(false); }

void UndoButtonHandler::UpdateVisibility() {
    const AdNetworksManager* ads = AdNetworksManager::instance();
    const auto* save = Scripts::SaveStateController::instance;
    // One failing condition is enough to dim: with the switch on and a video loaded but no
    // previous turn held, full is false and ToggleTransparency gets true.
    const bool full = _isButtonUndoAllowed.Value() && AdNetworksManager::Initialized() && ads && ads->RewardedVideoLoaded() &&
                      save && PrevStateAvailable(*save);
    if (_undoButtonView) _undoButtonView->ToggleTransparency(!full);
}

void UndoButtonHandler::OnShootingSequenceStarted() {
    if (_undoButtonView) _undoButtonView->ToggleTransparency(true);
}

void UndoButtonHandler::OnAllBallsReturnedToPointer() { UpdateVisibility(); }

void UndoButtonHandler::HandleButtonClick() {
    if (auto* ads = AdNetworksManager::instance())
        ads->ShowRewardedVideo(
            [this, alive = std::weak_ptr<bool>(alive_)](bool rewarded) {
                if (!alive.expired()) HandleUndoReward(rewarded);
            },
            "", false, "undo", nullptr);
}

void UndoButtonHandler::HandleUndoReward(bool isRewarded) {
    if (!isRewarded) {
        Engine::Log::Info("###Can't undo - no reward");
        return;
    }
    if (auto* save = Scripts::SaveStateController::instance) UndoLastTurn(*save);
    if (_undoButtonView) _undoButtonView->ToggleTransparency(true);
}

}  // namespace Ricolith
