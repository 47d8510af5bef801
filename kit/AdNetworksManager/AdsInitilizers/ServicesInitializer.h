#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/routines/Routine.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"

namespace OvKit::FirebaseServices {
class FirebaseCrashlyticsInitializer;
}

namespace OvKit::AdNetworks {

// The first kit service: from its start it runs the start-up chain of the ad side, in this order:
// crash reporting, the consent requirements, the consent question, the VPN gate, the platform's
// status, the ad unit ids, the ads facade, the social SDK's app activation. Each wait tests its
// condition at once and then once per frame, without a time limit (a wait that lasts is reported
// in the engine log every LONG_WAIT_REPORT_SECONDS of unscaled time; the order never changes).
// It alone starts the ads facade. Afterwards it keeps the social SDK's two consent switches in line
// with consent and activates the social SDK's app events once per foreground period. What it reads
// of the other services goes through ServicesInitializerDependencies. Main thread only.
class ServicesInitializer final : public SingletonMonoless<ServicesInitializer> {
    friend class OvKit::SingletonMonoless<ServicesInitializer>;

public:
    // Where the chain stands, in the order it goes.
    enum class ChainStep {
        NotStarted,
        WaitingConsentRequirements,
        WaitingConsent,
        WaitingVpnTest,
        WaitingStatus,
        WaitingRemoteAdUnits,
        Done,
    };
    // Unscaled seconds between two reports of a wait that has not ended.
    static constexpr double LONG_WAIT_REPORT_SECONDS = 30.0;
    static constexpr const char* FIRST_PARTY_DATA_KEY = "LiftoffCoeff";

    // Starts the chain (at most once per process); Start is its only caller.
    void Initialize();
    static Engine::Routine Wait(ServicesInitializer* self);
    // The consent for ads, read when asked.
    static bool IsConsent();
    // The chain has passed the consent step.
    bool IsConsentStepDone() const { return consentStepDone_; }
    ChainStep Step() const { return step_; }
    bool IsFbActivated() const { return isFbActivated; }

    // Activates the social SDK's app events once per foreground period, once identifiers and
    // consent are known (initialising the SDK first when needed).
    void FacebookActivateApp();
    // Applies the social consent to the SDK's two switches once consent is set.
    void SetFbConsent();
    void OnConsent();

    static void Log(const std::string& msg);

    // Services live for the process; only tests end one.
    ~ServicesInitializer() override;

protected:
    void Start() override;
    void OnApplicationPause(bool pause) override;

private:
    ServicesInitializer();

    void EnterStep(ChainStep step);

    // Kept for the process once the chain starts.
    std::unique_ptr<FirebaseServices::FirebaseCrashlyticsInitializer> firebaseCrashlyticsInitializer;
    bool isFbActivated = false;
    bool started_ = false;
    bool consentStepDone_ = false;
    ChainStep step_ = ChainStep::NotStarted;
    // Made once and reused: the ads-allowed condition and the social consent's application.
    std::function<bool()> adsAllowedByVpn_;
    std::function<void()> applySocialConsent_;
};

const char* ToString(ServicesInitializer::ChainStep step);

}  // namespace OvKit::AdNetworks
