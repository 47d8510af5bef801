#include "game/Scripts/SaveStateController.h"

#include "engine/prefs/PlayerPrefs.h"

namespace Ricolith::Scripts {

void SaveStateController::DeleteSave() {
    json.clear();
    Engine::PlayerPrefs::DeleteKey(SaveKey);
    Engine::PlayerPrefs::Save();
}

}  // namespace Ricolith::Scripts
