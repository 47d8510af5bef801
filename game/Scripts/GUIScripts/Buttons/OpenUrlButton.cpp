/*
 * Passes the scene's urlToOpen to the engine exactly as it stands.
 */
#include "game/Scripts/GUIScripts/Buttons/OpenUrlButton.h"

#include "engine/core/Application.h"

namespace Ricolith {

void OpenUrlButton::OnClick() { Engine::Application::OpenURL(urlToOpen); }

}  // namespace Ricolith
