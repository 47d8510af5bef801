/*
 * Supplies the start-up table that pairs each service's name with the address of its static
 * InitializeService function, and hands that table to InitializeServices when the runtime comes
 * up. Building the table starts nothing: the functions run only when they are called through their
 * pointers. The rest of the bootstrap therefore needs no service header, only the ServiceType
 * entries it receives.
 */
#include "kit/ConfigManager/AppInit.h"

#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdsInitilizers/ServicesInitializer.h"
#include "kit/AdNetworksManager/EarlyInters.h"
#include "kit/DragTresholdFixer/DragTresholdFixer.h"
#include "kit/FirebaseInitializer/FirebaseInitializer.h"
#include "kit/FirebaseMessagingController/FirebaseMessagingController.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/GDPRConsent/UserConsentController.h"
#include "kit/IosCompabilty/IosCompabilityController.h"
#include "kit/KindralApi/KindralApi.h"
#include "kit/LiveRampController/LiveRampController.h"
#include "kit/MobileNativePopups/MobileNativePopupsController.h"
#include "kit/NoInternetPopup/NoInternetChecker.h"
#include "kit/PushController/PushController.h"
#include "kit/RateUsPopup/RateUsPopupController.h"
#include "kit/ScoreStatsSender/NetworkStatsSender.h"
#include "kit/UnifiedId/UnifiedIdController.h"
#include "kit/UserIdController/UserIdController.h"
#include "kit/VPN_Checker/VpnCheckerController.h"

namespace OvKit {

// The one place that knows every service: it sits above the services, so no service module
// includes it, and a new service joins by one line here (and its header above).

// The service classes in the order they are declared in the program; the bootstrap moves
// ServicesInitializer to the front.
std::vector<ServiceType> AppInit::GetTypesInit() {
    // The addresses are checked by the compiler, so a service without a matching InitializeService
    // breaks the build here. The names are plain text with no such check: when a class is renamed,
    // its text has to be changed by hand. The list is returned by value, so reordering it does not
    // affect what a later call returns.
    return {
        {"ServicesInitializer", &AdNetworks::ServicesInitializer::InitializeService},
        {"AdNetworksManager", &AdNetworksManager::InitializeService},
        {"DragTresholdFixer", &DragTresholdFixer::InitializeService},
        {"FirebaseRemoteConfigController", &FirebaseRemoteConfigController::InitializeService},
        {"MobileNativePopupsController", &MobileNativePopupsController::InitializeService},
        {"RateUsPopupController", &RateUsPopupController::InitializeService},
        {"NetworkStatsSender", &NetworkStatsSender::InitializeService},
        {"UserIdController", &UserIdController::InitializeService},
        {"KindralApi", &KindralApi::KindralApi::InitializeService},
        {"IosCompabilityController", &IosCompabilityController::InitializeService},
        {"NoInternetChecker", &NoInternetChecker::InitializeService},
        {"PushController", &PushController::InitializeService},
        {"VpnCheckerController", &VpnCheckerController::InitializeService},
        {"UnifiedIdController", &UnifiedId::UnifiedIdController::InitializeService},
        {"LiveRampController", &LiveRamp::LiveRampController::InitializeService},
        {"UserConsentController", &UserConsentController::InitializeService},
        {"FirebaseInitializer", &FirebaseServices::FirebaseInitializer::InitializeService},
        {"FirebaseMessagingController", &FirebaseServices::FirebaseMessagingController::InitializeService},
        {"EarlyInters", &AdNetworks::EarlyInters::InitializeService},
    };
}

// The table is built anew for this call and kept nowhere in this function, so entries have to be
// in GetTypesInit before start-up to take part.
void AppInit::OnRuntimeInitialized() { InitializeServices(GetTypesInit()); }

}  // namespace OvKit
