/*
 * Writes a count into its text and, on first enable, schedules its own object's destruction after
 * destroyTime.
 */
#include "game/Scripts/CoinPlus1.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/Scripts/GraphicEffectsContainer.h"

namespace Ricolith::Scripts {

void CoinPlus1::Awake() {
    if (!textMesh) textMesh = gameObject().GetComponentInChildren<Engine::Text>(true);
}

void CoinPlus1::SetCount(int count) {
    if (textMesh) textMesh->SetText(fmt::format("+{0}", count));
    // The first OnEnable reads this flag, so a later call changes only the text.
    isSetParrent = false;
}

void CoinPlus1::OnEnable() {
    // Enabling again must not reparent or schedule a second Destroy.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    if (isSetParrent && GraphicEffectsContainer::instance)
        transform().SetParent(&GraphicEffectsContainer::instance->transform(), true);
    Engine::Destroy(&gameObject(), destroyTime);
}

}  // namespace Ricolith::Scripts
