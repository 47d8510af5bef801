#pragma once

namespace OvKit {

// The no-internet popup's template at "NoInternetPopup/NoInternetPopup": an overlay canvas with
// a dimming panel (faded through a canvas group), a message, a retry button and a spinner.
class NoInternetPopupTemplate {
public:
    static constexpr const char* PATH = "NoInternetPopup/NoInternetPopup";
    static constexpr int SORTING_ORDER = 900;
    // Registers it unless a template of that path exists already.
    static void EnsureRegistered();
};

}  // namespace OvKit
