/*
 * Turns banner positions and error codes into fixed text and tells top and bottom positions apart,
 * in pure functions that share no state.
 */
#include "platform/AdMediation/MediationTypes.h"

namespace Platform::AdMediation {

const char* ToString(BannerPosition position) {
    switch (position) {
        case BannerPosition::TopLeft: return "TopLeft";
        case BannerPosition::TopCenter: return "TopCenter";
        case BannerPosition::TopRight: return "TopRight";
        case BannerPosition::Centered: return "Centered";
        case BannerPosition::CenterLeft: return "CenterLeft";
        case BannerPosition::CenterRight: return "CenterRight";
        case BannerPosition::BottomLeft: return "BottomLeft";
        case BannerPosition::BottomCenter: return "BottomCenter";
        case BannerPosition::BottomRight: return "BottomRight";
    }
    // Reached only by a value that matches no case, such as an integer cast to the enum; with no
    // default label, compilers can warn when an enumerator lacks a case.
    return "Unknown";
}

// False for Centered, CenterLeft and CenterRight, where IsTop is false too, so a position that is
// not bottom need not be top.
bool IsBottom(BannerPosition position) {
    return position == BannerPosition::BottomLeft || position == BannerPosition::BottomCenter ||
           position == BannerPosition::BottomRight;
}

bool IsTop(BannerPosition position) {
    return position == BannerPosition::TopLeft || position == BannerPosition::TopCenter ||
           position == BannerPosition::TopRight;
}

const char* ToString(ErrorCode code) {
    switch (code) {
        case ErrorCode::Unspecified: return "Unspecified";
        case ErrorCode::NoFill: return "NoFill";
        case ErrorCode::AdLoadFailed: return "AdLoadFailed";
        case ErrorCode::NetworkError: return "NetworkError";
        case ErrorCode::NetworkTimeout: return "NetworkTimeout";
        case ErrorCode::NoNetwork: return "NoNetwork";
        case ErrorCode::FullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
        case ErrorCode::FullscreenAdNotReady: return "FullscreenAdNotReady";
        case ErrorCode::DontKeepActivitiesEnabled: return "DontKeepActivitiesEnabled";
    }
    // Distinct from "Unspecified", which is the text of a code with its own case.
    return "Unknown";
}

}  // namespace Platform::AdMediation
