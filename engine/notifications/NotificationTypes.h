#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/time/DateTime.h"

namespace Engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    std::string group;
    // The platform's importance scale; 3 is its default.
    int importance = 3;
    bool canShowBadge = true;
    bool canBypassDnd = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<std::int64_t> vibrationPattern;
    // 0 private, 1 public, -1 secret.
    int lockScreenVisibility = 0;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    // Local wall time.
    DateTime fireTime;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

struct ReceivedNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::string channel;
};

// The runtime permission request's states, with the platform's numbers.
enum class PermissionStatus {
    NotRequested = 0,
    Allowed = 1,
    Denied = 2,
    DeniedDontAskAgain = 3,
    RequestPending = 4,
    NotificationsBlockedForApp = 5,
};

const char* PermissionStatusName(PermissionStatus status);

}  // namespace Engine
