/*
 * Watches the outcome of network stat messages and shows or hides a blocking screen. The
 * constructor subscribes to the success and failure events only when the remote switch is on, and
 * Dispose undoes that. The two handlers share the success flag and the time of the last failure.
 */
#include "game/SmallComponents/InternetConnectionCheckHandler.h"

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "game/Scripts/GUIScripts/NoInternet/NoInternetGUI.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "kit/ScoreStatsSender/NetworkStatsSender.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace Ricolith {

InternetConnectionCheckHandler::InternetConnectionCheckHandler(UIManager* uiManager) {
    MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<bool> blocker(InternetBlockerRemoteKey, false);
    // Leaving here keeps listening_ false, so Dispose has nothing to remove.
    if (!blocker.Value()) return;
    _uiManager = uiManager;
    OvKit::NetworkStatsSender::StatSendMessageSuccess().Add(
        Engine::Action::Bind<&InternetConnectionCheckHandler::OnNetworkStatMessageSucceeded>(this));
    OvKit::NetworkStatsSender::StatSendMessageFailed().Add(
        Engine::Action::Bind<&InternetConnectionCheckHandler::OnNetworkStatMessageFailed>(this));
    listening_ = true;
}

InternetConnectionCheckHandler::~InternetConnectionCheckHandler() { Dispose(); }

void InternetConnectionCheckHandler::Dispose() {
    if (!listening_) return;
    // Cleared first so that a second call, such as the destructor's after an explicit Dispose,
    // returns at once.
    listening_ = false;
    OvKit::NetworkStatsSender::StatSendMessageSuccess().Remove(
        Engine::Action::Bind<&InternetConnectionCheckHandler::OnNetworkStatMessageSucceeded>(this));
    OvKit::NetworkStatsSender::StatSendMessageFailed().Remove(
        Engine::Action::Bind<&InternetConnectionCheckHandler::OnNetworkStatMessageFailed>(this));
}

void InternetConnectionCheckHandler::OnNetworkStatMessageFailed() {
    const float now = static_cast<float>(Engine::Time::GameTime());
    // The first failure after a success only clears the flag and records its time. A later one is
    // measured against the failure before it: with failures at 10 s and 16 s, the gap of 6 s shows
    // the screen at the second.
    if (!_hasRecentSuccessMessage && !_hasEnabledNoInternetGUI &&
        now - _lastReceivedFailedMessageTime > MaxTimeToAcceptNoInternet && _uiManager) {
        _uiManager->Show<NoInternetGUI>(false);
        _hasEnabledNoInternetGUI = true;
        Engine::Log::Warning("Network stat Message stuck at failed state: no success for more than 5 seconds.");
    }
    _lastReceivedFailedMessageTime = now;
    _hasRecentSuccessMessage = false;
}

void InternetConnectionCheckHandler::OnNetworkStatMessageSucceeded() {
    // Only the first success after a failure touches the screen; the flag starts true, so a
    // success before any failure is just logged.
    if (!_hasRecentSuccessMessage && _uiManager) {
        _uiManager->Hide<NoInternetGUI>();
        _hasEnabledNoInternetGUI = false;
        Engine::Log::Info("Network stat message succeeded. closing blocker window.");
    }
    Engine::Log::Info("Network stat message succeeded.");
    _hasRecentSuccessMessage = true;
}

}  // namespace Ricolith
