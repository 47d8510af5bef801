/*
 * Plans a series of local notifications when asked and cancels it again on the next Clean.
 * Construction loads the remote values, registers the channel, clears old notifications and then
 * waits for remote configuration before asking for permission. The answer is stored in the
 * preferences, and Schedulle consults it before sending. Fire times come from PushBase; the loop
 * here moves them out of the night and picks the ids.
 */
#include "kit/PushController/PushControllerAndroid.h"

#include <fmt/format.h>

#include "engine/notifications/Notifications.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "kit/OvUtils/RemoteValues/RemoteValues.h"

namespace OvKit {
namespace {

using ReceivedDelegate = Engine::Delegate<void(const Engine::ReceivedNotification&)>;

}  // namespace

PushControllerAndroid::PushControllerAndroid() { Initialize(); }

// Binds the same method and object as Initialize did, to match that subscription. The callback
// given to RemoteValues is not withdrawn here.
PushControllerAndroid::~PushControllerAndroid() {
    Engine::Notifications::Current().OnNotificationReceived().Remove(
        ReceivedDelegate::Bind<&PushControllerAndroid::OnNotificationRecieved>(this));
}

void PushControllerAndroid::Initialize() {
    // Must come before Clean, which may read TimeToShowFirst and so needs the remote values to
    // exist.
    PushBase::Initialize();
    Log("Initialize android push");
    Engine::INotificationCenter& center = Engine::Notifications::Current();
    center.OnNotificationReceived().Add(ReceivedDelegate::Bind<&PushControllerAndroid::OnNotificationRecieved>(this));
    Engine::NotificationChannel channel;
    channel.id = CHANNEL_ID;
    channel.name = "OvPushChannel";
    channel.description = "Game notifications";
    channel.importance = 3;
    channel.canShowBadge = true;
    channel.canBypassDnd = false;
    channel.enableLights = false;
    channel.enableVibration = false;
    channel.lockScreenVisibility = 0;
    // Registered under the same CHANNEL_ID that Schedulle passes with its notifications, so the
    // channel exists before the first one is sent.
    center.RegisterChannel(channel);
    Clean();
    RemoteValues::ExecuteWhenInited([this] { OnFirebase(); });
}

void PushControllerAndroid::OnFirebase() {
    // A stored grant or refusal ends the asking, so the player is not prompted again after
    // answering.
    if (!IsPermissionGranted() && !IsPermissionDenied()) Coroutines::StartCoroutine(RequestNotificationPermission(this));
}

// Polls the request once a frame until it leaves the pending state. It uses self after each wait,
// so the object must outlive the routine.
Engine::Routine PushControllerAndroid::RequestNotificationPermission(PushControllerAndroid* self) {
    std::shared_ptr<Engine::PermissionRequest> request = Engine::Notifications::Current().RequestPermission(PERMISSION);
    while (request->Status() == Engine::PermissionStatus::RequestPending) co_await Engine::NextFrame{};
    const Engine::PermissionStatus status = request->Status();
    self->SetIsPermissionGranted(status == Engine::PermissionStatus::Allowed);
    // Both kinds of refusal count as denied. Any other final status except Allowed leaves both
    // flags at 0, so a later OnFirebase can ask again.
    self->SetIsPermissionDenied(status == Engine::PermissionStatus::Denied ||
                                status == Engine::PermissionStatus::DeniedDontAskAgain);
    self->Log(fmt::format("permission {}", Engine::PermissionStatusName(status)));
}

bool PushControllerAndroid::IsPermissionGranted() {
    // A stored grant is accepted without asking the notification center; otherwise the platform's
    // current answer counts.
    if (Engine::PlayerPrefs::GetInt(PREFS_GRANTED, 0) == 1) return true;
    return Engine::Notifications::Current().HasPermission(PERMISSION);
}

void PushControllerAndroid::SetIsPermissionGranted(bool granted) {
    Engine::PlayerPrefs::SetInt(PREFS_GRANTED, granted ? 1 : 0);
    PlayerPrefsManager::Save();
}

bool PushControllerAndroid::IsPermissionDenied() const { return Engine::PlayerPrefs::GetInt(PREFS_DENIED, 0) == 1; }

void PushControllerAndroid::SetIsPermissionDenied(bool denied) {
    Engine::PlayerPrefs::SetInt(PREFS_DENIED, denied ? 1 : 0);
    PlayerPrefsManager::Save();
}

Engine::LocalNotification PushControllerAndroid::GetNotification(Engine::DateTime time) {
    Engine::LocalNotification notification;
    notification.title = Title();
    notification.text = Text();
    notification.smallIcon = "push48";
    notification.largeIcon = "push192";
    notification.fireTime = time;
    return notification;
}

void PushControllerAndroid::Schedulle() {
    // Clearing comes before the checks, so a missing permission or disabled reminders also leave
    // no old series behind.
    Clean();
    if (!IsPermissionGranted() || IsDisabled()) return;
    Engine::INotificationCenter& center = Engine::Notifications::Current();
    // Read once, so the whole series is shifted by the same night.
    const int nightFrom = NightFrom();
    const int nightTo = NightTo();
    double offset = 0.0;
    // Steps over ids the center reports as delivered. It never goes down, so ids within a series
    // stay distinct: with 0 and 1 delivered, reminders 0 and 1 take ids 2 and 3.
    int skip = 0;
    for (int i = 0; i < SCHEDULLE_COUNT; ++i) {
        while (center.CheckScheduledNotificationStatus(Id(i + skip)) == Engine::NotificationStatus::Delivered) ++skip;
        Engine::DateTime t = GetTimeForId(i, offset);
        const int shift = HoursToNightEnd(t.Hour(), nightFrom, nightTo);
        if (shift > 0) {
            // The shift stays in offset for the later reminders and so keeps their spacing. With
            // the defaults and a start at 18:00, reminder 0 falls at 23:00 and moves 13 hours to
            // 12:00. Reminder 1 then comes 13 + 5 + 48 = 66 hours after the start, again at 12:00,
            // and needs no shift.
            offset += shift;
            t = GetTimeForId(i, offset);
        }
        center.SendNotificationWithExplicitId(GetNotification(t), CHANNEL_ID, Id(i + skip));
        Log(Title() + "\nfired at: " + EnUsDateTime(t));
    }
}

void PushControllerAndroid::Clean() {
    if (!IsFirstDelivered()) {
        const double hoursSince = Engine::Time::LocalNow().SecondsSince(TimeSchedulled()) / 3600.0;
        if (hoursSince > TimeToShowFirst()) SetIsFirstDelivered(true);
    }
    Engine::INotificationCenter& center = Engine::Notifications::Current();
    // Cancels everything the center holds, not just the ids of this object.
    center.CancelAllScheduledNotifications();
    center.CancelAllDisplayedNotifications();
}

void PushControllerAndroid::OnNotificationRecieved(const Engine::ReceivedNotification& data) {
    Log(fmt::format("Notification received : {}\n.Title: {}\n.Body: {}\n.Channel: {}", data.id, data.title, data.text,
                    data.channel));
}

std::string PushControllerAndroid::EnUsDateTime(Engine::DateTime time) {
    const int hour = time.Hour();
    // Hours 0 and 12 both show as 12, told apart by AM and PM; 13 shows as 1 PM.
    const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", time.Month(), time.Day(), time.Year(), hour12, time.Minute(),
                       time.Second(), hour < 12 ? "AM" : "PM");
}

}  // namespace OvKit
