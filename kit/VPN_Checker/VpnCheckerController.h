#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"
#include "kit/VPN_Checker/VpnCheckerRequest.h"
#include "kit/VPN_Checker/VpnCheckerViews.h"

namespace OvKit {

struct VpnCheckerControllerTestAccess;

// The sanity and VPN check: asks the platform whether the user may play and decides what the
// answer means. isTestPassed (an answer is held and says the user is valid) gates ads. The first
// check goes once remote configuration is updated and then consent is set; a negative answer
// asks for the VPN warning (a tunnel was up at send time) or the account-problem popup, and the
// blocking overlay follows the held answer. Later checks come from the popups' try-again, a tap
// on the overlay, and resumes after 3 s of game time. Nothing is stored across runs. Main thread
// only.
class VpnCheckerController final : public SingletonMonoless<VpnCheckerController> {
    friend class OvKit::SingletonMonoless<VpnCheckerController>;
    friend struct VpnCheckerControllerTestAccess;

public:
    // Seconds of game time since start before a resume runs a check.
    static constexpr double RESUME_CHECK_AFTER_SECONDS = 3.0;
    // Seconds of game time between a resume that found a new tunnel and its check.
    static constexpr float RESUME_VPN_CHECK_DELAY = 0.2f;

    // False until Start has made the request, then the request's test.
    bool isTestPassed() const { return request && request->IsTestPassed(); }
    // The ads-allowed condition; asked only after Start.
    bool GetIsTestPassed() const { return request->IsTestPassed(); }

    void Check();
    // The popups' "Ok" and a tap on the overlay.
    void TryAgainClick();
    void OnDataRetrieved();
    void OnNetworkError();
    // The overlay's wanted visibility: an answer is held and it does not pass.
    bool GetPanelState() const;
    // A tunnel is up now and none was at the last send.
    bool IsNeedToCheckByVpnStatus() const;
    // Runs the action once the test has passed.
    void ExecuteWhenInited(std::function<void()> action);
    void SetPanel();

    // None before Start.
    VpnChecker::VpnCheckerRequest* Request() const { return request.get(); }

    static void Log(const std::string& msg);

protected:
    void Start() override;
    void OnApplicationPause(bool pause) override;

private:
    VpnCheckerController();
    ~VpnCheckerController() override;

    std::unique_ptr<VpnChecker::IVpnCheckerPopups> popups;
    std::unique_ptr<VpnChecker::VpnCheckerRequest> request;
    VpnChecker::IVpnCheckerPanel* vpnCheckerPanel = nullptr;
    std::unique_ptr<ConditionWaitActionQueue> _waitedActionsQueue;
    // The first check's wait for consent.
    std::unique_ptr<ConditionWaitActionQueue> consentQueue_;
    // Delayed checks hold a weak copy, so none runs on a controller that is gone.
    std::shared_ptr<VpnCheckerController*> self_;
};

}  // namespace OvKit
