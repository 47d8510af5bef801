#pragma once

#include "engine/notifications/NotificationTypes.h"
#include "engine/routines/Routine.h"
#include "kit/PushController/IPushController.h"
#include "kit/PushController/PushBase.h"

namespace OvKit {

// Local reminders on the platform's notification facility: a fresh series of SCHEDULLE_COUNT
// reminders on every loss of focus, each moved out of the night, all cancelled on regaining it.
// Keep it for the process: the wait for remote configuration holds a callback to it.
class PushControllerAndroid final : public PushBase, public IPushController {
public:
    static constexpr const char* PERMISSION = "android.permission.POST_NOTIFICATIONS";
    static constexpr const char* PREFS_GRANTED = "notifications";
    static constexpr const char* PREFS_DENIED = "notif_denied";

    PushControllerAndroid();
    ~PushControllerAndroid() override;

    void Schedulle() override;
    void Clean() override;
    void Dispose() override {}

    bool IsPermissionGranted();
    void SetIsPermissionGranted(bool granted);
    bool IsPermissionDenied() const;
    void SetIsPermissionDenied(bool denied);
    Engine::LocalNotification GetNotification(Engine::DateTime time);
    void OnFirebase();

    // "M/d/yyyy h:mm:ss AM" as the en-us culture writes a date-time.
    static std::string EnUsDateTime(Engine::DateTime time);

private:
    void Initialize();
    static Engine::Routine RequestNotificationPermission(PushControllerAndroid* self);
    void OnNotificationRecieved(const Engine::ReceivedNotification& data);
};

}  // namespace OvKit
