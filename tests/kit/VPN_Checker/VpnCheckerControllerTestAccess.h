#pragma once

#include "kit/VPN_Checker/VpnCheckerController.h"

namespace OvKit {

// Ends the controller of one test: the process keeps no service between tests.
struct VpnCheckerControllerTestAccess {
    static void Destroy() {
        VpnCheckerController* controller = VpnCheckerController::instance();
        if (!controller) return;
        controller->Dispose();
        delete controller;
    }
};

}  // namespace OvKit
