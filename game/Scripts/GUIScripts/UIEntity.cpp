/*
 * Stores the manager on every Init call but runs OnInit only once.
 */
#include "game/Scripts/GUIScripts/UIEntity.h"

namespace Ricolith {

void UIEntity::Init(UIManager* manager) {
    uiManager = manager;
    if (_initialized) return;
    _initialized = true;
    OnInit();
}

}  // namespace Ricolith
