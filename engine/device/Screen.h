#pragma once

#include "engine/device/DeviceProfile.h"
#include "engine/device/Rect.h"

namespace Engine {

// The device screen the game lays itself out for: the logical resolution (the device
// profile's, not the desktop window's), density, safe area and orientation. Process-wide,
// main thread; the host sets it from the chosen profile, tests set it directly. Until then it
// is the default profile.
class Screen {
public:
    static int Width();
    static int Height();
    // Dots per inch; 0 when the device does not tell.
    static float Dpi();
    // Dpi / 160 (1 on a 160-dpi screen); 1 when the dpi is unknown.
    static float Density();
    // Screen pixels, origin at the bottom left.
    static Rect SafeArea();
    static ScreenOrientation Orientation();
    static const DeviceProfile& Profile();

    // Takes resolution, density, safe area, orientation and device model from the profile.
    static void ApplyProfile(const DeviceProfile& profile);
    // A new resolution keeping the profile's insets (the window of a window-following profile
    // was resized, or a test wants a particular size).
    static void SetResolution(int width, int height);
    static void SetSafeArea(const Rect& safeArea);
    static void SetDpi(float dpi);
    static void SetOrientation(ScreenOrientation orientation);
    // Back to the default profile.
    static void Reset();
};

}  // namespace Engine
