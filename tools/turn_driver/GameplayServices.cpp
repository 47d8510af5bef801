/*
 * Passes AppInit a table pairing each service's name with the address of its static initializer;
 * the initializers are handed over here, not called, so when each one runs is up to AppInit.
 */
#include "tools/turn_driver/GameplayServices.h"

#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/EarlyInters.h"
#include "kit/ConfigManager/AppInit.h"
#include "kit/MobileNativePopups/MobileNativePopupsController.h"
#include "kit/ScoreStatsSender/NetworkStatsSender.h"

namespace Tools {

void StartGameplayServices() {
    OvKit::AppInit::InitializeServices({
        {"AdNetworksManager", &AdNetworksManager::InitializeService},
        {"MobileNativePopupsController", &OvKit::MobileNativePopupsController::InitializeService},
        {"NetworkStatsSender", &OvKit::NetworkStatsSender::InitializeService},
        {"EarlyInters", &OvKit::AdNetworks::EarlyInters::InitializeService},
    });
}

}  // namespace Tools
