#pragma once

#include <memory>

namespace OvKit::FirebaseServices {

// Switches the crash reporter's reporting of uncaught exceptions as fatal on once the
// app-services SDK is ready.
class FirebaseCrashlyticsInitializer {
public:
    // Queues the switch; it happens even if this object is gone by then.
    FirebaseCrashlyticsInitializer();

    bool IsFirebaseCrashlyticsReady() const { return *ready_; }

private:
    static void OnInitializedFirebase(bool& ready);
    std::shared_ptr<bool> ready_ = std::make_shared<bool>(false);
};

}  // namespace OvKit::FirebaseServices
