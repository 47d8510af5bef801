#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/device/Rect.h"

namespace Engine {

// Screen orientations, numbered as the system numbers them.
enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
};

// A device a desktop run can act as: its screen in physical pixels, density and the insets of
// its cut-outs (pixels, from each edge).
struct DeviceProfile {
    std::string name;
    int width = 0;
    int height = 0;
    float dpi = 0.0f;
    int insetTop = 0;
    int insetBottom = 0;
    int insetLeft = 0;
    int insetRight = 0;
    std::string deviceModel;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    // The screen is the window itself: resizing the window changes the resolution. Other
    // profiles keep their resolution and the window shows a scaled view of it.
    bool followsWindow = false;

    // In screen pixels with the origin at the bottom left.
    Rect SafeArea() const {
        return {static_cast<float>(insetLeft), static_cast<float>(insetBottom),
                static_cast<float>(width - insetLeft - insetRight), static_cast<float>(height - insetTop - insetBottom)};
    }
};

// The built-in profiles, chosen by name (--device NAME):
//   "desktop" (the default) 540x960 at 96 dpi, a plain portrait window that follows resizes;
//   "phone"  1080x1920 at 420 dpi, no insets;
//   "notch"  1080x2340 at 420 dpi, top inset 90 px, bottom inset 60 px;
//   "tall"   1080x2400 at 400 dpi, top inset 100 px;
//   "small"   720x1280 at 320 dpi, no insets;
//   "tablet" 1536x2048 at 264 dpi, no insets.
class DeviceProfiles {
public:
    static const std::vector<DeviceProfile>& All();
    // Nullptr when there is no profile of that name; an empty name is the default.
    static const DeviceProfile* Find(std::string_view name);
    static const DeviceProfile& Default();
    // "desktop, phone, notch, ..." for help and error texts.
    static std::string Names();
};

}  // namespace Engine
