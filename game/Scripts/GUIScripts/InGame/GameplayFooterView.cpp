/*
 * Connects the three footer buttons to the handlers that hold their logic. Init builds the
 * handlers, enable and disable add and remove the click listeners and pass on activation, and
 * Update ticks the two handlers that need time. Before Init the handlers are null and every
 * forwarded call is skipped.
 */
#include "game/Scripts/GUIScripts/InGame/GameplayFooterView.h"

#include "game/Scripts/GUIScripts/Buttons/ButtonSubscription.h"
#include "game/Scripts/GUIScripts/InGame/ExtraBallsButtonHandler.h"
#include "game/Scripts/GUIScripts/InGame/ExtraBallsView.h"
#include "game/Scripts/GUIScripts/InGame/ReturnBallsButtonView.h"
#include "game/Scripts/GUIScripts/InGame/ReturnBallsHandler.h"
#include "game/Scripts/GUIScripts/InGame/UndoButtonHandler.h"
#include "game/Scripts/GUIScripts/InGame/UndoButtonView.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/ShootHandler.h"

namespace Ricolith {

// Defined here, where the handler interfaces are complete types; the header only declares them,
// and unique_ptr needs the full type to delete them.
GameplayFooterView::GameplayFooterView() = default;
GameplayFooterView::~GameplayFooterView() = default;

// Must run before the enable that is meant to activate the handlers, since nothing here calls
// OnActivated. ShootHandler::instance and GameManager::instance are read once, so they should be
// set by then.
void GameplayFooterView::Init() {
    _extraBallsButtonClickHandler = std::make_unique<ExtraBallsButtonHandler>(_extraBallsView, ShootHandler::instance);
    _returnBallsClickHandler = std::make_unique<ReturnBallsHandler>(_returnBallsButtonView);
    _undoButtonClickHandler = std::make_unique<UndoButtonHandler>(_undoButtonView, GameManager::instance);
}

// One routine both adds and removes, so the two lists of buttons cannot drift apart. A missing
// view passes a null button.
void GameplayFooterView::Subscribe(bool add) {
    SubscribeClick<&GameplayFooterView::OnReturnBallsButtonClicked>(
        _returnBallsButtonView ? _returnBallsButtonView->Button() : nullptr, this, add);
    SubscribeClick<&GameplayFooterView::OnUndoButtonClicked>(_undoButtonView ? _undoButtonView->Button() : nullptr, this,
                                                             add);
    SubscribeClick<&GameplayFooterView::OnExtraBallsButtonClicked>(_extraBallsView ? _extraBallsView->Button() : nullptr,
                                                                   this, add);
}

void GameplayFooterView::OnEnable() {
    Subscribe(true);
    if (_returnBallsClickHandler) _returnBallsClickHandler->OnActivated();
    if (_undoButtonClickHandler) _undoButtonClickHandler->OnActivated();
}

// Clicks are cut off before the handlers are told to stop. The extra-balls handler is not told, as
// its role has no OnDeactivated.
void GameplayFooterView::OnDisable() {
    Subscribe(false);
    if (_returnBallsClickHandler) _returnBallsClickHandler->OnDeactivated();
    if (_undoButtonClickHandler) _undoButtonClickHandler->OnDeactivated();
}

// The undo handler is left out because its interface has no OnUpdate.
void GameplayFooterView::Update() {
    if (_returnBallsClickHandler) _returnBallsClickHandler->OnUpdate();
    if (_extraBallsButtonClickHandler) _extraBallsButtonClickHandler->OnUpdate();
}

void GameplayFooterView::OnReturnBallsButtonClicked() {
    if (_returnBallsClickHandler) _returnBallsClickHandler->HandleButtonClick();
}
void GameplayFooterView::OnUndoButtonClicked() {
    if (_undoButtonClickHandler) _undoButtonClickHandler->HandleButtonClick();
}
void GameplayFooterView::OnExtraBallsButtonClicked() {
    if (_extraBallsButtonClickHandler) _extraBallsButtonClickHandler->HandleButtonClick();
}

}  // namespace Ricolith
