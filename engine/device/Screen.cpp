/*
 * Holds one process-wide screen state that starts as the default profile, and answers the getters
 * from it. ApplyProfile replaces the whole state, so overrides made earlier through the single
 * setters are lost. Those setters change the live values but leave the stored profile as it was,
 * and SetResolution goes back to that profile for its insets.
 */
#include "engine/device/Screen.h"

#include <algorithm>

namespace Engine {
namespace {

struct ScreenState {
    DeviceProfile profile = DeviceProfiles::Default();
    // This and the fields below copy from profile, so profile must stay declared first: members
    // initialise in declaration order.
    int width = profile.width;
    int height = profile.height;
    float dpi = profile.dpi;
    Rect safeArea = profile.SafeArea();
    ScreenOrientation orientation = profile.orientation;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
float Screen::Dpi() { return State().dpi; }
float Screen::Density() { return State().dpi > 0.0f ? State().dpi / 160.0f : 1.0f; }
Rect Screen::SafeArea() { return State().safeArea; }
ScreenOrientation Screen::Orientation() { return State().orientation; }
const DeviceProfile& Screen::Profile() { return State().profile; }

void Screen::ApplyProfile(const DeviceProfile& profile) {
    ScreenState& s = State();
    s.profile = profile;
    s.width = profile.width;
    s.height = profile.height;
    s.dpi = profile.dpi;
    s.safeArea = profile.SafeArea();
    s.orientation = profile.orientation;
}

// Replaces a rectangle given to SetSafeArea. With the "notch" insets (90 top, 60 bottom), a height
// of 1000 leaves 850 and a height of 100 leaves 0.
void Screen::SetResolution(int width, int height) {
    ScreenState& s = State();
    s.width = width;
    s.height = height;
    const DeviceProfile& p = s.profile;
    // A screen smaller than its insets has an empty safe area, never a negative one.
    s.safeArea = {static_cast<float>(p.insetLeft), static_cast<float>(p.insetBottom),
                  static_cast<float>(std::max(0, width - p.insetLeft - p.insetRight)),
                  static_cast<float>(std::max(0, height - p.insetTop - p.insetBottom))};
}

void Screen::SetSafeArea(const Rect& safeArea) { State().safeArea = safeArea; }
void Screen::SetDpi(float dpi) { State().dpi = dpi; }
void Screen::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }
void Screen::Reset() { ApplyProfile(DeviceProfiles::Default()); }

}  // namespace Engine
