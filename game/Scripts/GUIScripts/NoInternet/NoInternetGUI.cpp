/*
 * Connects the try-again button's click while the screen is enabled and disconnects it on disable;
 * the click runs an empty handler.
 */
#include "game/Scripts/GUIScripts/NoInternet/NoInternetGUI.h"

#include "game/Scripts/GUIScripts/Buttons/ButtonSubscription.h"

namespace Ricolith {

void NoInternetGUI::OnEnable() { SubscribeClick<&NoInternetGUI::OnTryAgainButtonClicked>(_tryAgainButton, this, true); }
void NoInternetGUI::OnDisable() { SubscribeClick<&NoInternetGUI::OnTryAgainButtonClicked>(_tryAgainButton, this, false); }

}  // namespace Ricolith
