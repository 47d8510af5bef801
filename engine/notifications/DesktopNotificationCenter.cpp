/*
 * Keeps notifications in two maps by id, scheduled and displayed, and moves an entry from the
 * first to the second once its fire time is no later than the local clock. No timer does this:
 * CollectDue makes the move when a status check, a cancel of the schedule or DeliverDue calls it.
 * Pending and Displayed are const and cannot move entries, so they test the fire time themselves
 * and report the same split.
 */
#include "engine/notifications/DesktopNotificationCenter.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/time/Time.h"

namespace Engine {

void DesktopNotificationCenter::RegisterChannel(const NotificationChannel& channel) { channels_[channel.id] = channel; }

void DesktopNotificationCenter::SendNotificationWithExplicitId(const LocalNotification& notification,
                                                               const std::string& channelId, int id) {
    // An id lives in one map at a time; a displayed entry left here would make the status check
    // answer Delivered for the new notification.
    displayed_.erase(id);
    scheduled_[id] = Scheduled{id, channelId, notification};
}

bool DesktopNotificationCenter::IsDue(const Scheduled& s) const { return s.notification.fireTime <= Time::LocalNow(); }

std::vector<DesktopNotificationCenter::Scheduled> DesktopNotificationCenter::CollectDue() {
    std::vector<Scheduled> due;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (IsDue(it->second)) {
            due.push_back(it->second);
            displayed_[it->first] = it->second;
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    }
    return due;
}

NotificationStatus DesktopNotificationCenter::CheckScheduledNotificationStatus(int id) {
    CollectDue();
    if (displayed_.count(id)) return NotificationStatus::Delivered;
    if (scheduled_.count(id)) return NotificationStatus::Scheduled;
    return NotificationStatus::Unknown;
}

void DesktopNotificationCenter::CancelAllScheduledNotifications() {
    // Entries already due move to the displayed set first, so that clearing the schedule drops
    // only those still to come.
    CollectDue();
    scheduled_.clear();
}

void DesktopNotificationCenter::CancelAllDisplayedNotifications() { displayed_.clear(); }

std::shared_ptr<PermissionRequest> DesktopNotificationCenter::RequestPermission(const std::string& permission) {
    ++permissionRequests_;
    auto request = std::make_shared<PermissionRequest>();
    // The answer is fixed at the time of the request: changing permissionAnswer before the posted
    // task runs does not alter it. The shared pointer in the task keeps the request alive if the
    // caller drops it.
    const PermissionStatus answer = permissionAnswer;
    if (answer == PermissionStatus::Allowed) granted_.insert(permission);
    MainThreadQueue::Post([request, answer] { request->SetStatus(answer); });
    return request;
}

bool DesktopNotificationCenter::HasPermission(const std::string& permission) { return granted_.count(permission) > 0; }

std::vector<DesktopNotificationCenter::Scheduled> DesktopNotificationCenter::Pending() const {
    std::vector<Scheduled> out;
    for (const auto& [id, s] : scheduled_)
        if (!IsDue(s)) out.push_back(s);
    return out;
}

std::vector<DesktopNotificationCenter::Scheduled> DesktopNotificationCenter::Displayed() const {
    std::vector<Scheduled> out;
    for (const auto& [id, s] : displayed_) out.push_back(s);
    for (const auto& [id, s] : scheduled_)
        if (IsDue(s)) out.push_back(s);
    return out;
}

void DesktopNotificationCenter::DeliverDue() {
    // CollectDue returns copies, so a handler may schedule or cancel notifications without
    // disturbing this loop.
    for (const auto& s : CollectDue())
        received_.Invoke(ReceivedNotification{s.id, s.notification.title, s.notification.text, s.channelId});
}

}  // namespace Engine
