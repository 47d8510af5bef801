#pragma once

#include "kit/OvUtils/Singleton/SingletonMonoless.h"
#include "platform/AppServices/Messaging.h"

namespace OvKit::FirebaseServices {

// Listens to the SDK's push-messaging events once the SDK is ready. The handlers only log
// through the kit logger; a registration token is never logged.
class FirebaseMessagingController final : public SingletonMonoless<FirebaseMessagingController> {
    friend class OvKit::SingletonMonoless<FirebaseMessagingController>;

public:
    // Registers each handler once, however often it is called.
    void SubscribeEvents();
    void UnsubscribeEvents();
    bool IsSubscribed() const { return isSubscribed; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    FirebaseMessagingController() = default;
    void OnTokenReceived(const Platform::AppServices::TokenReceivedEventArgs& token);
    void OnMessageReceived(const Platform::AppServices::MessageReceivedEventArgs& e);
    Platform::AppServices::Messaging::TokenHandler TokenHandler();
    Platform::AppServices::Messaging::MessageHandler MessageHandler();

    bool isSubscribed = false;
};

}  // namespace OvKit::FirebaseServices
