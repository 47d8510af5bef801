#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Component.h"
#include "engine/device/Rect.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Affine2D.h"

namespace Engine {

enum class CameraClearFlags {
    SolidColor,  // clear to the background colour first
    Nothing,     // draw over what earlier cameras drew
};

// An orthographic 2D camera looking down +z from its transform's position (its rotation is not
// used). It shows OrthographicSize world units above and below its centre and Aspect times
// that to either side. Screen points are pixels of the screen's logical resolution with the
// origin at the bottom left; viewport points run from (0, 0) at the bottom left to (1, 1).
// Converted points keep z as a distance: ScreenToWorldPoint gives camera z + screen z, and
// WorldToScreenPoint gives world z - camera z.
class Camera final : public Component {
public:
    Camera();
    ~Camera() override;

    static constexpr const char* MainCameraTag = "MainCamera";
    // The first enabled camera (in order of enabling) whose object is tagged "MainCamera" and
    // active; nullptr when there is none.
    static Camera* Main();
    // Every enabled camera on an active object, in order of enabling.
    static std::span<Camera* const> AllCameras();

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    // Screen width / height.
    float Aspect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    Color BackgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(Color color) { backgroundColor_ = color; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    // Cameras draw in increasing depth.
    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    // Bit n set: objects on layer n are drawn.
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // The world rectangle the camera shows.
    Rect WorldView() const;
    // World units to viewport units (x and y).
    Affine2D WorldToViewport() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float orthographicSize_ = 5.0f;
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1.0f};
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    float depth_ = 0.0f;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
};

}  // namespace Engine
