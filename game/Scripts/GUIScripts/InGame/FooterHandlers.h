/*
 * Combines small interfaces into one role per footer button, so the footer can own and drive its
 * handlers without their concrete types.
 */
#pragma once

#include "game/Scripts/GUIScripts/Buttons/IButtonClickHandler.h"
#include "game/Scripts/GUIScripts/InGame/IActivate.h"
#include "game/Scripts/GUIScripts/InGame/IDeactivate.h"
#include "game/Scripts/GenericInterface/IUpdateListener.h"

namespace Ricolith {

// The roles of the footer's three handlers.
class IReturnBallsClickHandler : public IButtonClickHandler, public IUpdateListener, public IActivate, public IDeactivate {};
class IUndoButtonClickHandler : public IButtonClickHandler, public IActivate, public IDeactivate {};
// Has no show or hide calls, unlike the other two: this role lives on clicks and ticks alone.
class IExtraBallsButtonClickHandler : public IButtonClickHandler, public IUpdateListener {};

}  // namespace Ricolith
