#pragma once

#include <string>

namespace Platform::AdMediation {

// Where the SDK puts a banner, numbered as the ad settings store it.
enum class BannerPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    Centered = 3,
    CenterLeft = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

const char* ToString(BannerPosition position);
bool IsBottom(BannerPosition position);
bool IsTop(BannerPosition position);

// What the SDK tells about one ad: who filled it, where it was shown and what it earned.
struct AdInfo {
    std::string adUnitIdentifier;
    // "INTER", "REWARDED", "BANNER" or "MREC".
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    // US dollars.
    double revenue = 0.0;
    // "exact", "estimated", "publisher_defined" or "undefined".
    std::string revenuePrecision;
};

enum class ErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    DontKeepActivitiesEnabled = -5602,
};

const char* ToString(ErrorCode code);

struct ErrorInfo {
    ErrorCode code = ErrorCode::Unspecified;
    std::string message;
    int mediatedNetworkErrorCode = 0;
    std::string mediatedNetworkErrorMessage;
    // Why the waterfall did not fill, network by network.
    std::string adLoadFailureInfo;
};

struct Reward {
    std::string label;
    int amount = 0;
};

// Handed to the initialised callback.
struct SdkConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;
    bool isTestModeEnabled = false;
};

}  // namespace Platform::AdMediation
