#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/routines/Routine.h"
#include "kit/KindralApi/Requests/LiveRamp/LiveRampRecords.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"
#include "platform/IdentityEnvelope/EnvelopeManager.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace OvKit::LiveRamp {

struct LiveRampControllerTestAccess;

// Turns the user's hashed e-mail address, which the rewards platform keeps, into an identity
// envelope through the identity-envelope SDK and hands it to the mediation SDK and three ad
// networks as a publisher-provided identifier. Runs once per process: every 0.3 s of game time it
// waits for remote configuration, then the identifier getters, then consent (no time-out: without
// them the feature must not run), and goes on only when the remote switch, a configuration id,
// the user's consent for this provider and the platform's status all allow it. Every failure ends
// the feature for the process; an SDK answer that has not come after SDK_ANSWER_TIMEOUT_SECONDS of
// real time counts as one. When consent for the provider is withdrawn, the envelope is taken back
// from every SDK, the SDK is reset and nothing more happens in the process. The envelope and the
// hashes are never logged. Main thread only.
class LiveRampController final : public SingletonMonoless<LiveRampController> {
    friend class OvKit::SingletonMonoless<LiveRampController>;
    friend struct LiveRampControllerTestAccess;

public:
    static constexpr const char* REMOTE_LIVERAMP_ENABLED = "liveramp_enabled";
    static constexpr const char* REMOTE_LIVERAMP_CONFIG_ID = "liveramp_config_id";
    // Seconds of game time between dependency checks.
    static constexpr float DEPENDENCY_POLL_SECONDS = 0.3f;
    // Seconds of real time the SDK may take to answer its initialisation or an envelope request.
    static constexpr double SDK_ANSWER_TIMEOUT_SECONDS = 30.0;

    enum class Stage {
        WaitingForDependencies,
        CheckingStatus,
        GettingHashedEmail,
        InitializingSdk,
        RequestingEnvelope,
        HandedOver,
        // Switched off, refused, failed or withdrawn: nothing more this process.
        Idle,
    };

    // "" until an envelope was handed over; "" again after a withdrawal.
    std::string Envelope;

    Stage GetStage() const { return stage_; }
    const std::string& ConfigIdCached() const { return _configIdCached; }

    void Init();
    void GetHashedEmail();
    void CreateNativeInstance();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    LiveRampController();
    ~LiveRampController() override;

    static Engine::Routine WaitForDependencies(std::weak_ptr<LiveRampController*> alive);
    void OnCheckStatusSuccess(const ::KindralApi::Requests::LiveRamp::LiveRampStatusResponse& result);
    void OnHashedEmailRecieved(const ::KindralApi::Requests::LiveRamp::LiveRampEmailHashResponse& response);
    void CompletionCallback_OnSuccess();
    void EmailCallback_OnSuccess(const std::string& envelope);
    // Ends the feature for the process.
    void Stop(const std::string& why);
    // The SDK's answer to the current step must come within the time-out.
    void ExpectSdkAnswer(Stage step);
    void SubscribeConsentChanged();
    void OnConsentChanged();
    void HandToSdks(const std::string& envelope);
    void DisposeSelf();

    std::unique_ptr<Platform::IdentityEnvelope::EnvelopeManager> _liveRampSdk;
    std::unique_ptr<Platform::IdentityEnvelope::EnvelopeGlobalCallback> _globalCallback;
    std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<bool>> _liveRampEnabled;
    std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<std::string>> _liveRampConfigId;
    ::KindralApi::Requests::LiveRamp::LiveRampEmailHashResponse _hashedEmailResponse;
    std::string _configIdCached;

    Stage stage_ = Stage::WaitingForDependencies;
    // Counts the steps; an answer carries the count of its step and is dropped once another began.
    int step_ = 0;
    std::function<void()> disconnectConsentChanged_;
    std::shared_ptr<LiveRampController*> self_;
};

}  // namespace OvKit::LiveRamp
