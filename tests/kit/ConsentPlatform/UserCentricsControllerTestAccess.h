/*
 * Opens the controller's private state to tests: Reset clears what is shared by the process,
 * ClearCaches makes one controller work out its answers again, and SetTcfData stands in for a
 * platform answer.
 */
#pragma once

#include "kit/ConsentPlatform/UserCentricsController.h"

namespace OvKit {

// Clears what one test's controller leaves in the process.
struct UserCentricsControllerTestAccess {
    static void Reset() {
        UserCentricsController::tcfString_.clear();
        UserCentricsController::tcfData_.reset();
        UserCentricsController::_attStatus = Platform::ConsentManagement::AuthorizationStatus::NotDetermined;
        UserCentricsController::_i.Reset();
    }
    // Needed after Consents is written by hand, as cached answers would otherwise survive.
    static void ClearCaches(UserCentricsController& c) {
        c._isConsentAdsCustom.reset();
        c._isConsentFacebook.reset();
        c._isConsentKindral.reset();
        c._isConsentFirebase.reset();
    }
    static void SetTcfData(Platform::ConsentManagement::TCFData data) { UserCentricsController::tcfData_ = std::move(data); }
};

}  // namespace OvKit
