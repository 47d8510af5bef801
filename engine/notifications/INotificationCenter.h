#pragma once

#include <memory>
#include <string>

#include "engine/core/MulticastEvent.h"
#include "engine/notifications/NotificationTypes.h"

namespace Engine {

// A pending runtime permission request; polled from the main thread.
class PermissionRequest {
public:
    PermissionStatus Status() const { return status_; }
    void SetStatus(PermissionStatus status) { status_ = status; }

private:
    PermissionStatus status_ = PermissionStatus::RequestPending;
};

// The platform's local notifications. Main thread only.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Replaces a notification with the same id.
    virtual void SendNotificationWithExplicitId(const LocalNotification& notification, const std::string& channelId, int id) = 0;
    virtual NotificationStatus CheckScheduledNotificationStatus(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    // A notification arrived while the program runs.
    virtual MulticastEvent<const ReceivedNotification&>& OnNotificationReceived() = 0;
    virtual std::shared_ptr<PermissionRequest> RequestPermission(const std::string& permission) = 0;
    virtual bool HasPermission(const std::string& permission) = 0;
};

}  // namespace Engine
