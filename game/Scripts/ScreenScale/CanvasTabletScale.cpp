/*
 * Compares the longer side with the shorter, so orientation does not matter: 2048 by 1536 gives
 * 1.333 and matches the height, 2400 by 1080 gives 2.222 and changes nothing.
 */
#include "game/Scripts/ScreenScale/CanvasTabletScale.h"

#include <algorithm>

#include "engine/device/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace Ricolith {

void CanvasTabletScale::Start() {
    const float w = static_cast<float>(Engine::Screen::Width());
    const float h = static_cast<float>(Engine::Screen::Height());
    const float shorter = std::min(w, h);
    if (shorter <= 0.0f || std::max(w, h) / shorter >= 1.778f) return;
    if (auto* scaler = GetComponent<Engine::CanvasScaler>()) scaler->SetMatchWidthOrHeight(1.0f);
}

}  // namespace Ricolith
