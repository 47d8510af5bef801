/*
 * Puts the static state of the kit and of the platform layer beneath it back to known values, so
 * that tests sharing a process do not see what earlier ones left behind. Reset goes from the top
 * down: live services, then events and singletons, then queues, flags and caches, then the
 * platform layer, and finally loaded configuration, languages and the asset root. Tests reach it
 * through Testing::KitState, which only forwards, so the many kit headers stay in here.
 */
#include "tests/kit/support/KitState.h"

#include "engine/resources/Resources.h"
#include "engine/time/Clocks.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/AdsIntervals/AdsIntervals.h"
#include "kit/AdNetworksManager/AdsLoadingPopup/LoadingScreenPopup.h"
#include "kit/AdNetworksManager/AdsIntervals/IntervalsSettings.h"
#include "kit/AdNetworksManager/AdsServices/AdsCounter.h"
#include "kit/AdNetworksManager/AdsUtils.h"
#include "kit/AdNetworksManager/BannerOverlay.h"
#include "kit/AdNetworksManager/EarlyInters.h"
#include "kit/ConfigManager/AppInit.h"
#include "kit/ConfigManager/SerializableSettings.h"
#include "kit/DragTresholdFixer/DragTresholdFixer.h"
#include "kit/FirebaseInitializer/FirebaseInitializer.h"
#include "kit/FirebaseMessagingController/FirebaseMessagingController.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/IosCompabilty/IosCompabilityController.h"
#include "kit/LiveRampController/LiveRampController.h"
#include "kit/Localizator/LanguageController.h"
#include "kit/Localizator/LocalizationController.h"
#include "kit/MobileNativePopups/MobileNativePopupsController.h"
#include "kit/NoInternetPopup/NoInternetChecker.h"
#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "kit/OvUtils/OvNetworking/OvNetworking.h"
#include "kit/OvUtils/OvNetworking/OvWebRequest.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "kit/OvUtils/RemoteValues/RemoteValues.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"
#include "kit/PushController/PushController.h"
#include "kit/RateUsPopup/InappReviewsController.h"
#include "kit/RateUsPopup/RateUsPopupController.h"
#include "kit/ScoreStatsSender/NetworkStatsSender.h"
#include "kit/UnifiedId/UnifiedIdController.h"
#include "kit/UserIdController/UserIdController.h"
#include "platform/AdNetworkIds/EnvelopeNetwork.h"
#include "platform/AdNetworkIds/ExternalIdsNetwork.h"
#include "platform/AdNetworkIds/IdentifierRecord.h"
#include "platform/AdNetworkIds/MediationExtras.h"
#include "platform/AdNetworkIds/UnifiedIdsNetwork.h"
#include "platform/IdentityEnvelope/EnvelopeManager.h"
#include "platform/AudienceNetwork/AdSettings.h"
#include "platform/AdMediation/MediationSdk.h"
#include "sdk/RemoteConfig/RemoteConfigSource.h"

namespace OvKit {

// One place for all access to the kit's static members. A new static in a service has to be added
// to Reset, or its value carries over from one test to the next.
struct KitStateAccess {
    // A service that was never created has no instance and is passed over, so Reset can run
    // whatever the test before it used.
    template <class T>
    static void Dispose() {
        if (T* service = T::instance()) service->Dispose();
    }

    // Clears the three statics that each SingletonMono type has for itself. It disposes of nothing
    // and only makes the type forget its object. The destroyed time of -1 lies below any time on a
    // clock that starts at 0.
    template <class T>
    static void ResetSingletonMono() {
        SingletonMono<T>::_instance.Reset();
        SingletonMono<T>::_isInited = false;
        SingletonMono<T>::_destroyedTime = -1.0;
    }

    // Sets the flag alone: callbacks waiting for the initialization are not run by it.
    static void SetAdsInitialized(bool initialized) { AdNetworksManager::_Initialized = initialized; }

    // Removes the listeners of earlier tests and leaves one that does nothing. The lambda takes
    // any arguments, so the same helper fits events with different signatures.
    template <class E>
    static void EmptyCallbackOnly(E& event) {
        event.Clear();
        event.Add([](auto...) {});
    }

    static void Reset() {
        // Services first: their OnDestroy may still reach the state below.
        Dispose<AdNetworksManager>();
        Dispose<DragTresholdFixer>();
        Dispose<FirebaseRemoteConfigController>();
        Dispose<MobileNativePopupsController>();
        Dispose<RateUsPopupController>();
        Dispose<NetworkStatsSender>();
        Dispose<UserIdController>();
        Dispose<IosCompabilityController>();
        Dispose<NoInternetChecker>();
        Dispose<PushController>();
        Dispose<UnifiedId::UnifiedIdController>();
        Dispose<LiveRamp::LiveRampController>();
        Dispose<FirebaseServices::FirebaseInitializer>();
        Dispose<FirebaseServices::FirebaseMessagingController>();
        Dispose<AdNetworks::EarlyInters>();
        AppInit::isInited_ = false;

        EmptyCallbackOnly(MonoBehaviourEvents::OnStartEvent());
        EmptyCallbackOnly(MonoBehaviourEvents::OnUpdateEvent());
        EmptyCallbackOnly(MonoBehaviourEvents::OnFixedUpdateEvent());
        EmptyCallbackOnly(MonoBehaviourEvents::OnApplicationFocusEvent());
        EmptyCallbackOnly(MonoBehaviourEvents::OnApplicationPauseEvent());
        EmptyCallbackOnly(MonoBehaviourEvents::OnApplicationQuitEvent());
        MonoBehaviourEvents::SetIsStartedAlready(false);
        // The same three steps as in ResetSingletonMono, for the object behind the events emptied
        // above. A change to one belongs in the other.
        SingletonMono<MonoBehaviourEvents>::_instance.Reset();
        SingletonMono<MonoBehaviourEvents>::_isInited = false;
        SingletonMono<MonoBehaviourEvents>::_destroyedTime = -1.0;
        ResetSingletonMono<AdNetworks::LoadingScreenPopup>();
        ResetSingletonMono<AdNetworks::BannerOverlay>();

        // Waiting callbacks may refer to objects of a finished test, so they are dropped here
        // without being run.
        RemoteValues::WhenInited().Clear();
        RemoteValues::OnServicesReady().Clear();
        RemoteValues::SetSource(nullptr);
        MorvaneSDK::RemoteConfig::RemoteConfigSource::Install(nullptr);
        FirebaseRemoteConfigController::WaitQueue().Clear();
        EmptyCallbackOnly(FirebaseRemoteConfigController::OnDataUpdated());
        FirebaseRemoteConfigController::IsUpdated = false;
        // This is the real time of the reset, not a fixed value, so a test that depends on the age
        // of the fetched data has to set its own.
        FirebaseRemoteConfigController::FetchTime = Engine::SystemWallClock().UtcNow();
        FirebaseRemoteConfigController::_remoteConfig = nullptr;
        FirebaseServices::FirebaseInitializer::ReadyQueue().Clear();
        EmptyCallbackOnly(FirebaseServices::FirebaseInitializer::OnFirebaseInitialized());
        OvNetworking::WaitQueue().Clear();

        // The queue may not have been created yet, and then nothing is waiting in it.
        if (AdNetworksManager::_queueOnInitializedMax) AdNetworksManager::_queueOnInitializedMax->Clear();
        AdNetworksManager::_Initialized = false;
        AdNetworks::AdsUtils::_isAdsEnabled = false;
        AdNetworks::AdsUtils::_isAdsEnabledSet = false;
        // Emptied rather than set to 0, because 0 is itself a valid hour of the day.
        AdNetworks::AdsCounter::_resetTimeHourOfDay.reset();
        AdNetworks::AdsCounter::_resetOnMinutesBetweenSessions.reset();
        Platform::AudienceNetwork::AdSettings::Reset();
        AdNetworks::AdsIntervals::_isInitied = false;
        // The earliest date there is, so any interval counted from the last rewarded ad has long
        // passed.
        AdNetworks::AdsIntervals::_lastShowRewardedTime = Engine::DateTime::MinValue();
        AdNetworks::IntervalsSettings::_isShowedOnce = false;
        AdNetworksManager::_isAdsAllowedConditions.reset();
        // Listeners of units that are gone by now.
        Platform::AdMediation::MediationSdk::Callbacks().Clear();
        // A test may end with a dialog still on screen, as the one about the VPN warning not being
        // asked twice does. This flag is static and has to be cleared on its own.
        MobileNativePopupsController::isShowingNow_ = false;
        RateUsPopupController::_isReviewAlreadyTriggeredOnStart = false;
        InappReviewsController::_playReviewInfo.reset();
        NetworkStatsSender::StatSendMessageSuccess().Clear();
        NetworkStatsSender::StatSendMessageFailed().Clear();
        // The flag is cleared together with the name and password below, so that it does not stand
        // for credentials that are gone.
        OvWebRequest::_isAuthInited = false;
        OvWebRequest::authName.clear();
        OvWebRequest::authPass.clear();
        // Only the cached values go; this line does not touch the stored preferences.
        PlayerPrefsManagerCached::_cacheBools().clear();

        Platform::AdNetworkIds::IdentifierRecord::Clear();
        // Passing null here, and to UseService below, lets go of objects that an earlier test may
        // have connected and since destroyed.
        Platform::AdNetworkIds::MediationExtras::Connect(nullptr);
        Platform::AdNetworkIds::EnvelopeNetwork::Reset();
        Platform::AdNetworkIds::UnifiedIdsNetwork::Reset();
        Platform::AdNetworkIds::ExternalIdsNetwork::Reset();
        Platform::IdentityEnvelope::EnvelopeManager::UseService(nullptr);
        // The known value for logging is on, so a test that wants it quiet must switch it off
        // after the reset.
        Platform::IdentityEnvelope::EnvelopeManager::SetLogging(true);

        // What was loaded is dropped, since a test may have loaded it from another asset root. The
        // root is set back at the end, and the next load reads from there.
        ConfigScriptableContainer::ResetLoadedConfig();
        ConfigScriptable::ResetLoadedConfig();
        OvLocalization::LocalizationController::Unload();
        OvLocalization::LanguageController::Reset();
        Engine::Resources::SetRoot(RICOLITH_ASSETS_DIR);
    }
};

}  // namespace OvKit

namespace Testing {

void KitState::Reset() { OvKit::KitStateAccess::Reset(); }

void KitState::SetAdsInitialized(bool initialized) { OvKit::KitStateAccess::SetAdsInitialized(initialized); }

}  // namespace Testing
