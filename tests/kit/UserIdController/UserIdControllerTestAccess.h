#pragma once

#include <string>

#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "kit/UserIdController/Base/UserIdBase.h"
#include "kit/UserIdController/UserIdConsent.h"
#include "kit/UserIdController/UserIdController.h"

namespace OvKit {

// Gives the identifier service identifiers as if the plug-in had answered them, with consent to
// hand out the advertising id. Call after the plug-in's own answers have arrived.
struct UserIdControllerTestAccess {
    static void Set(UserIdController& ids, std::string userId, std::string gaid) {
        auto& user = static_cast<UserIdBase&>(*ids.contentReader_);
        user.isSet = !userId.empty();
        user.identifierValue = std::move(userId);
        user.isDone = true;
        auto& advertising = static_cast<UserIdBase&>(*ids.gaidUserId_);
        advertising.identifierValue = std::move(gaid);
        advertising.isSet = true;
        advertising.isDone = true;
        UserIdConsent::Install({[] { return true; }, [] { return true; }});
    }

    // Ends the service made by InitializeService, so that nothing of it reaches a later test.
    static void Destroy() {
        UserIdController* service = UserIdController::instance();
        if (!service) return;
        service->Dispose();
        delete service;
    }

    static bool IsQueueWaiting() { return UserIdController::_qq().IsWaiting(); }
};

}  // namespace OvKit
