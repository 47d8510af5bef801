#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/notifications/INotificationCenter.h"

namespace Engine {

// Local notifications on a desktop: the schedule is recorded, not shown. A notification whose
// fire time has passed on the local wall clock counts as delivered until it is removed. A
// permission request is answered a frame later with the answer set here (the user's choice);
// tests script it.
class DesktopNotificationCenter final : public INotificationCenter {
public:
    struct Scheduled {
        int id = 0;
        std::string channelId;
        LocalNotification notification;
    };

    void RegisterChannel(const NotificationChannel& channel) override;
    void SendNotificationWithExplicitId(const LocalNotification& notification, const std::string& channelId, int id) override;
    NotificationStatus CheckScheduledNotificationStatus(int id) override;
    void CancelAllScheduledNotifications() override;
    void CancelAllDisplayedNotifications() override;
    MulticastEvent<const ReceivedNotification&>& OnNotificationReceived() override { return received_; }
    std::shared_ptr<PermissionRequest> RequestPermission(const std::string& permission) override;
    bool HasPermission(const std::string& permission) override;

    // Scheduled and not yet delivered, by id.
    std::vector<Scheduled> Pending() const;
    // Delivered and still displayed, by id.
    std::vector<Scheduled> Displayed() const;
    const std::map<std::string, NotificationChannel>& Channels() const { return channels_; }
    // Marks as delivered those whose time has come and raises OnNotificationReceived for each.
    void DeliverDue();

    PermissionStatus permissionAnswer = PermissionStatus::Allowed;
    int PermissionRequests() const { return permissionRequests_; }

private:
    bool IsDue(const Scheduled& s) const;
    // Moves due notifications to the displayed set; returns them.
    std::vector<Scheduled> CollectDue();

    std::map<std::string, NotificationChannel> channels_;
    std::map<int, Scheduled> scheduled_;
    std::map<int, Scheduled> displayed_;
    std::set<std::string> granted_;
    MulticastEvent<const ReceivedNotification&> received_;
    int permissionRequests_ = 0;
};

}  // namespace Engine
