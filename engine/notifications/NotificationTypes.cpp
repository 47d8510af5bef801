/*
 * Turns a permission status into its enumerator's name, as a string literal that the caller must
 * not free.
 */
#include "engine/notifications/NotificationTypes.h"

namespace Engine {

const char* PermissionStatusName(PermissionStatus status) {
    switch (status) {
        case PermissionStatus::NotRequested: return "NotRequested";
        case PermissionStatus::Allowed: return "Allowed";
        case PermissionStatus::Denied: return "Denied";
        case PermissionStatus::DeniedDontAskAgain: return "DeniedDontAskAgain";
        case PermissionStatus::RequestPending: return "RequestPending";
        case PermissionStatus::NotificationsBlockedForApp: return "NotificationsBlockedForApp";
    }
    // Reached only by a value that matches no enumerator, such as 9 cast to PermissionStatus.
    return "Unknown";
}

}  // namespace Engine
