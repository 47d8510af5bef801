#pragma once

namespace OvKit::AdNetworks {

// The ad-break popup's template at "LoadingScreenPopup/LoadingScreenPopup": an overlay canvas with
// the popup panel (a dimming shade, a box with a title and the countdown number) and a black
// screen over everything for the moment the ad comes up.
class LoadingScreenPopupTemplate {
public:
    static constexpr const char* PATH = "LoadingScreenPopup/LoadingScreenPopup";
    // Over the game's screens and the kit's popups.
    static constexpr int SORTING_ORDER = 950;
    // Registers it unless a template of that path exists already.
    static void EnsureRegistered();
};

}  // namespace OvKit::AdNetworks
