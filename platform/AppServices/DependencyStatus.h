#pragma once

#include <string_view>

namespace Platform::AppServices {

// The answer of the SDK's dependency check: available, or why it cannot run.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdateRequired,
    // The catch-all.
    UnavailableOther,
};

// The enumerator's own name ("Available", "UnavailableOther", ...).
std::string_view DependencyStatusName(DependencyStatus status);

}  // namespace Platform::AppServices
