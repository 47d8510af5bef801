/*
 * Writes a log line for the one-more-chance calls and changes no screen.
 */
#include "game/Scripts/GUIScripts/GUIManager.h"

#include "engine/log/Log.h"

namespace Ricolith {

void GUIManager::ShowOneMoreChanceGUI() { Engine::Log::Info("ShowOneMoreChanceGUI"); }

void GUIManager::HideOneMoreChanceGUI() { Engine::Log::Info("HideOneMoreChanceGUI"); }

}  // namespace Ricolith
