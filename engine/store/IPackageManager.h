#pragma once

#include <optional>
#include <string>

namespace Engine {

struct LaunchIntent {
    std::string packageName;
};

// The Android package manager of the current activity, as far as the kit asks it.
class IPackageManager {
public:
    struct IntentQuery {
        // False when the query itself failed (error says why).
        bool ok = true;
        std::optional<LaunchIntent> intent;
        std::string error;
    };
    virtual ~IPackageManager() = default;
    // An intent when the package is installed and can be launched.
    virtual IntentQuery GetLaunchIntentForPackage(const std::string& packageName) = 0;
    // False when the activity could not be started.
    virtual bool StartActivity(const LaunchIntent& intent) = 0;
};

}  // namespace Engine
