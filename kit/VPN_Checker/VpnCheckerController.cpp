/*
 * Drives the check through Check, which looks at the request's state and takes one step: send when
 * no answer is held, otherwise let the player pass or ask for a popup. The request's callback
 * calls Check again once data has arrived, and popup taps and resumes lead to it too. To ask
 * afresh, a caller first drops the held answer with ResetData. Start must have run before Check,
 * since it makes the panel, the request and the popups that Check relies on.
 */
#include "kit/VPN_Checker/VpnCheckerController.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/KindralApi/KindralApiDependencies.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/VPN_Checker/VpnDetector.h"

namespace OvKit {

using VpnChecker::VpnCheckerRequest;
using VpnChecker::VpnCheckerViews;
using VpnChecker::VpnDetector;

VpnCheckerController::VpnCheckerController() : self_(std::make_shared<VpnCheckerController*>(this)) {}

VpnCheckerController::~VpnCheckerController() = default;

void VpnCheckerController::Start() {
    SingletonMonoless::Start();
    const VpnCheckerViews& views = VpnCheckerViews::Current();
    vpnCheckerPanel = views.loadPanel();
    request = std::make_unique<VpnCheckerRequest>([this] { OnDataRetrieved(); }, [this] { OnNetworkError(); });
    popups = views.makePopups([this] { TryAgainClick(); });
    if (!vpnCheckerPanel || !popups) {
        // A views hook that gave nothing: the stand-ins keep the check running.
        Engine::Log::Warning("VpnCheck: the popups or the overlay could not be made; nothing is shown");
        const VpnCheckerViews standIns = VpnCheckerViews::StandIns();
        if (!vpnCheckerPanel) vpnCheckerPanel = standIns.loadPanel();
        if (!popups) popups = standIns.makePopups([this] { TryAgainClick(); });
    }
    std::weak_ptr<VpnCheckerController*> alive = self_;
    FirebaseRemoteConfigController::ExecuteWhenInited([alive] {
        auto s = alive.lock();
        if (!s) return;
        VpnCheckerController& self = **s;
        // The consent facade's readiness: consent set, polled once per frame.
        if (!self.consentQueue_)
            self.consentQueue_ = std::make_unique<ConditionWaitActionQueue>(
                [] { return KindralApi::KindralApiDependencies::Current().isConsentSet(); });
        self.consentQueue_->InvokeOnReady([&self] { self.Check(); });
    });
}

void VpnCheckerController::Check() {
    Log("Check1");
    // Refreshed ahead of the early returns, so the overlay follows the held answer even when the
    // check goes no further.
    vpnCheckerPanel->SetPanelState();
    if (popups->IsShowingPopup()) {
        Log("Popup is showing already ");
        return;
    }
    // One request at a time: the running one reports through OnDataRetrieved, which comes back
    // here.
    if (request->IsRetrievingData) {
        Log("Already retrieving data");
        return;
    }
    Log(fmt::format(">>Check: data retrt = {}", request->IsDataRetrieved()));
    if (!request->IsDataRetrieved()) {
        Log("Retrieve data...");
        request->Send();
        return;
    }
    Log(fmt::format(">>Check: testpass={}", request->IsTestPassed()));
    if (request->IsTestPassed()) {
        Log("VPN allowed. Continue.");
        vpnCheckerPanel->SetPanelState();
    } else if (request->LastVpnDetectStatus) {
        // The state recorded at the send picks the popup, so a tunnel closed since then still gets
        // the VPN message.
        Log("VPN not allowed!");
        popups->ShowMessage();
    } else {
        Log("User is not valid!");
        popups->ShowMessageUserNotValid();
    }
}

void VpnCheckerController::TryAgainClick() {
    if (!request || request->IsRetrievingData) return;
    // A held refusal is dropped only when no tunnel is up now, and Check then sends again; with a
    // tunnel still up the answer stays and leads to the same popup.
    if (request->IsDataRetrieved() && !request->IsTestPassed() && !VpnDetector::IsVpnDetected()) request->ResetData();
    Log("CHECK FROM POPUP TRY AGAIN ");
    Check();
}

void VpnCheckerController::OnDataRetrieved() {
    Log("CHECK FROM DATA RETRIEVED");
    Check();
}

void VpnCheckerController::OnNetworkError() { popups->ShowMessageTimeout(); }

// False while no answer is held, so the overlay is not wanted before the first answer.
bool VpnCheckerController::GetPanelState() const {
    return request && request->IsDataRetrieved() && !request->IsTestPassed();
}

bool VpnCheckerController::IsNeedToCheckByVpnStatus() const {
    // Sent without a tunnel and one is up now: true, and a fresh check follows. Up at both times:
    // false, as the held answer was already given with a tunnel.
    return VpnDetector::IsVpnDetected() && !request->LastVpnDetectStatus;
}

void VpnCheckerController::OnApplicationPause(bool pause) {
    SingletonMonoless::OnApplicationPause(pause);
    // Before Start there is nothing to check yet.
    if (pause || !request) return;
    if (Engine::Time::GameTime() < RESUME_CHECK_AFTER_SECONDS) return;
    Log(fmt::format("Showing message: {}", popups->IsShowingPopup()));
    if (IsNeedToCheckByVpnStatus()) {
        Log("Check from OnPause - vpn status changed.");
        // With the held answer dropped, the delayed Check sends a new request instead of judging
        // the old answer.
        request->ResetData();
        std::weak_ptr<VpnCheckerController*> alive = self_;
        Coroutines::ActionDelayed(
            [alive] {
                if (auto s = alive.lock()) (*s)->Check();
            },
            RESUME_VPN_CHECK_DELAY);
        return;
    }
    Log("CHECK states after onPause");
    Check();
}

void VpnCheckerController::ExecuteWhenInited(std::function<void()> action) {
    // Made at the first call, which may come before Start: isTestPassed reads false until then, so
    // the action waits.
    if (!_waitedActionsQueue)
        _waitedActionsQueue = std::make_unique<ConditionWaitActionQueue>([this] { return isTestPassed(); });
    _waitedActionsQueue->InvokeOnReady(std::move(action));
}

void VpnCheckerController::SetPanel() { vpnCheckerPanel->SetPanelState(); }

void VpnCheckerController::Log(const std::string& msg) { OvLogger::Log("VpnCheck: " + msg, false, false); }

}  // namespace OvKit
