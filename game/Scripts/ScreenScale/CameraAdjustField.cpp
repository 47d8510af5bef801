/*
 * Connects an empty handler to the new-game event while enabled, and offers a helper that adds two
 * magnitudes: -3 and 2 give 5.
 */
#include "game/Scripts/ScreenScale/CameraAdjustField.h"

#include <cmath>

namespace Ricolith {

float CameraAdjustField::Distance(float a, float b) { return std::fabs(a) + std::fabs(b); }

void CameraAdjustField::OnEnable() {
    if (_newGameSessionStarted)
        newGameSession_ =
            _newGameSessionStarted->Connect(Engine::Action::Bind<&CameraAdjustField::OnNewGameSessionStarted>(this));
}

void CameraAdjustField::OnDisable() { newGameSession_.Disconnect(); }

}  // namespace Ricolith
