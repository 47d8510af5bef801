/*
 * Joins the update, activate and deactivate interfaces, so one pointer serves all three kinds of
 * call.
 */
#pragma once

#include "game/Scripts/GUIScripts/InGame/IActivate.h"
#include "game/Scripts/GUIScripts/InGame/IDeactivate.h"
#include "game/Scripts/GenericInterface/IUpdateListener.h"

namespace Ricolith {

class IGameplayBackgroundColorHandler : public IUpdateListener, public IActivate, public IDeactivate {};

}  // namespace Ricolith
