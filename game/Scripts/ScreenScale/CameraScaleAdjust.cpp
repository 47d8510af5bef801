/*
 * Sets the orthographic size and y of the camera on its own object, keeping x and z; without a
 * camera nothing happens.
 */
#include "game/Scripts/ScreenScale/CameraScaleAdjust.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace Ricolith {

void CameraScaleAdjust::Apply(CameraSetting setting) {
    auto* camera = GetComponent<Engine::Camera>();
    if (!camera) return;
    camera->SetOrthographicSize(setting.size);
    Engine::Vector3 p = camera->transform().Position();
    p.y = setting.y;
    camera->transform().SetPosition(p);
}

}  // namespace Ricolith
