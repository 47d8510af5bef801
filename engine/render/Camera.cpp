/*
 * Tracks the enabled cameras and converts points between world, viewport and screen space.
 * WorldView is the basis: a rectangle centred on the camera's position and sized by
 * orthographicSize_ and the screen's aspect; rotation plays no part. Viewport space runs from 0 to
 * 1 across that rectangle, and conversions between screen and world go through it.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/device/Screen.h"

namespace Engine {
namespace {

std::vector<Camera*>& EnabledCameras() {
    // Allocated and never freed, so that a camera destroyed during program exit can still take
    // itself off the list.
    static auto* cameras = new std::vector<Camera*>;
    return *cameras;
}

}  // namespace

Camera::Camera() = default;

Camera::~Camera() { std::erase(EnabledCameras(), this); }

void Camera::OnEnable() {
    if (std::find(EnabledCameras().begin(), EnabledCameras().end(), this) == EnabledCameras().end()) EnabledCameras().push_back(this);
}

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera* Camera::Main() {
    for (Camera* c : EnabledCameras())
        if (!c->IsDestroying() && c->gameObject().ActiveInHierarchy() && c->gameObject().CompareTag(MainCameraTag))
            return c;
    return nullptr;
}

// The span looks straight into the list, so enabling, disabling or destroying a camera while
// walking it may invalidate it.
std::span<Camera* const> Camera::AllCameras() { return EnabledCameras(); }

int Camera::PixelWidth() const { return Screen::Width(); }
int Camera::PixelHeight() const { return Screen::Height(); }

float Camera::Aspect() const {
    const int h = Screen::Height();
    return h > 0 ? static_cast<float>(Screen::Width()) / static_cast<float>(h) : 1.0f;
}

// orthographicSize_ is half the height. With size 5 at the origin on an 800 x 400 screen the
// aspect is 2, which gives x -10, y -5, width 20 and height 10.
Rect Camera::WorldView() const {
    const Vector3 c = transform().Position();
    const float halfH = orthographicSize_, halfW = orthographicSize_ * Aspect();
    return {c.x - halfW, c.y - halfH, 2.0f * halfW, 2.0f * halfH};
}

// For the view in WorldView's example, sx is 1 / 20 = 0.05 and the x offset 0.5, so x = -10 maps
// to 0 and x = 10 to 1.
Affine2D Camera::WorldToViewport() const {
    const Rect v = WorldView();
    const float sx = v.width != 0.0f ? 1.0f / v.width : 0.0f;
    const float sy = v.height != 0.0f ? 1.0f / v.height : 0.0f;
    return {sx, 0.0f, 0.0f, sy, -v.x * sx, -v.y * sy};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const Rect v = WorldView();
    const float z = transform().Position().z;
    return {v.x + viewport.x * v.width, v.y + viewport.y * v.height, z + viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Rect v = WorldView();
    const float z = transform().Position().z;
    return {v.width != 0.0f ? (world.x - v.x) / v.width : 0.0f, v.height != 0.0f ? (world.y - v.y) / v.height : 0.0f,
            world.z - z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    const float w = static_cast<float>(PixelWidth()), h = static_cast<float>(PixelHeight());
    return {w > 0.0f ? screen.x / w : 0.0f, h > 0.0f ? screen.y / h : 0.0f, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()), viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

}  // namespace Engine
