#include "game/Scripts/ScreenScale/CameraAdjustField.h"

#include <cmath>

namespace Ricolith {

float CameraAdjustField::Distance(float a, float b) { return std::fabs(a) + std::fabs(b); }

void CameraAdjustField::OnEnable() {
    if (_newGameSessionStarted)
        _newGameSessionStarted->AddListener(Engine::Action::Bind<&CameraAdjustField::OnNewGameSessionStarted>(this));
}

void CameraAdjustField::OnDisable() {
    if (_newGameSessionStarted)
        _newGameSessionStarted->RemoveListener(Engine::Action::Bind<&CameraAdjustField::OnNewGameSessionStarted>(this));
}

}  // namespace Ricolith
