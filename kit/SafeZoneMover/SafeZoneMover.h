#pragma once

#include "engine/core/Component.h"
#include "engine/device/DeviceProfile.h"
#include "engine/device/Rect.h"

namespace Engine {
class RectTransform;
}

namespace OvKit {

// Moves a top-anchored element below the notch once, or fits a full-screen element to the
// safe area; aligns when first enabled and again after 1 s and 3 s of game time.
class SafeZoneMover final : public Engine::Component {
public:
    void Align();
    void _AlignTopRect();
    void _AlignAllscreentRect();
    // Moves the element up by the last offset minus this one (canvas units).
    void SetOffset(float offset);

    float screenToRect() const;
    Engine::Rect safeArea() const;
    float height() const;
    float width() const;
    float offsetBot() const;
    float offsetLeft() const;
    float offsetTop() const;
    float offsetRight() const;
    // Screen pixels: 3.52 % of the longer side on screens at least 2:1 (whole-number ratio).
    static float GetOffsetEstimated();
    float CheckOffset(float offset, Engine::ScreenOrientation orient) const;

    float startOffsetTop = 0.0f;
    Engine::RectTransform* r = nullptr;
    Engine::RectTransform* canv = nullptr;
    float currOffset = 0.0f;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    bool enabledOnce_ = false;
};

}  // namespace OvKit
