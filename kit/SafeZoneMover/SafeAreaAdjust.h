#pragma once

#include "engine/core/Component.h"

namespace Engine {
class RectTransform;
}

namespace OvKit {

// Stretches its UI rectangle over the screen's safe area, keeping room at the bottom for the ad
// banner (the larger of the lower inset and the banner). Applies once per component unless
// forced.
class SafeAreaAdjust final : public Engine::Component {
public:
    static constexpr float ASPECT_ANDROID_EST = 1.778f;
    static constexpr float EST_SCREEN_PART_SAFE = 0.04f;

    // Canvas units.
    struct SafeOffsets {
        float top = 0.0f;
        float bottom = 0.0f;
        float left = 0.0f;
        float right = 0.0f;
    };

    void ApplySafeArea();
    void ApplySafeArea(bool isForced);
    // Applies every safe-area component below the active scene's root objects, inactive included.
    static void TriggerOthers(bool isForced);
    SafeOffsets GetOffsets() const;
    // Screen pixels: 4 % of the longer side on screens taller than 16:9, else 0.
    static float GetOffsetEstimated();
    // Screen pixels of the adaptive banner the bottom offset keeps free.
    static float BannerHeight();
    // Devices of the other platform's model 15 and later get a quarter more.
    static float GetFixedTopOffset(float top);
    bool IsSafeAreaApplied() const { return isSafeAreaApplied; }

    // Scene data.
    bool isTriggerOthers = false;
    bool isDoNotAdjustSelf = false;
    Engine::RectTransform* parentRectTransform = nullptr;

protected:
    void OnEnable() override;

private:
    bool FindParentRect();

    bool isSafeAreaApplied = false;
    bool enabledOnce_ = false;
};

}  // namespace OvKit
