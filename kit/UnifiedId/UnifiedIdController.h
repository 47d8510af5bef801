#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/MulticastEvent.h"
#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"
#include "kit/OvUtils/Time/ElapsedTimeTracker.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace KindralApi {
class KindralApi;
}

namespace OvKit::UnifiedId {

struct UnifiedIdControllerTestAccess;

// Obtains a Unified ID 2.0 advertising token through the rewards platform and hands it to the ad
// SDKs (the mediation SDK's "uid2_token", one network's extended user id, another's unified ids),
// then keeps it fresh: every COOLDOWN seconds of physics-step time (so not while the game clock
// stands still) an expired token is refreshed while the platform's refresh window allows it, and
// requested anew otherwise. The token's age is measured on the device's UTC clock from receipt and
// compared with spans between the platform's own stamps, never with the platform's absolute times.
//
// Switched on by the remote flag "unified_id_enabled" and the platform's status for the user; the
// status is asked once remote configuration is updated, the identifier getters are done and
// consent is set, in that order (none of these waits has a time-out: without them the feature must
// not run). The token goes with consent for ads: none is asked for without it, and when that
// consent is withdrawn the held token is taken back from every SDK and an answer still on its way
// is dropped; consent given again brings a new token. The token is never logged. Main thread only.
class UnifiedIdController final : public SingletonMonoless<UnifiedIdController> {
    friend class OvKit::SingletonMonoless<UnifiedIdController>;
    friend struct UnifiedIdControllerTestAccess;

public:
    // Seconds of physics-step time between validity checks.
    static constexpr float COOLDOWN = 5.0f;
    static constexpr const char* REMOTE_ENABLED = "unified_id_enabled";
    static constexpr const char* MEDIATION_PARAMETER = "uid2_token";

    Engine::MulticastEvent<bool>& OnStatusChanged() { return onStatusChanged_; }
    Engine::MulticastEvent<>& OnTokenSet() { return onTokenSet_; }

    bool IsInitialized() const { return initialized; }
    bool IsUpdateInProgress() const { return isUpdateInProgress; }
    // A token is held and handed to the SDKs.
    bool HasToken() const { return hasToken_; }

    void ValidateState();
    bool IsTokenExpired();
    bool CanRefresh();
    void UpdateToken();
    void RefreshToken();
    void SetupToken(const std::string& advertisingToken, const std::string& identityExpires,
                    const std::string& refreshExpires, const std::string& refreshFrom);

    static void Log(const std::string& message);
    static void LogError(const std::string& message);

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    UnifiedIdController();
    ~UnifiedIdController() override;

    void Init();
    void CheckStatus();
    void SubscribeConsentChanged();
    void OnConsentChanged();
    // Takes the token back from the SDKs and forgets it; an answer on its way is dropped.
    void WithdrawToken();
    void HandToSdks(const std::string& token);
    // The rewards client, marked busy, when a token request may start now; null, with the reason
    // logged under `caller`, otherwise.
    ::KindralApi::KindralApi* BeginTokenRequest(const std::string& caller);
    // Wraps an answer so that it runs only while this controller lives and no withdrawal came
    // after the request.
    template <typename Answer>
    auto WhileCurrent(Answer answer) {
        return [alive = std::weak_ptr<UnifiedIdController*>(self_), generation = generation_,
                answer = std::move(answer)](const auto& value) {
            auto s = alive.lock();
            if (!s || (*s)->generation_ != generation) return;
            answer(**s, value);
        };
    }

    std::string identityExpires;
    std::string refreshExpires;
    std::string refreshFrom;
    bool initialized = false;
    bool isUpdateInProgress = false;
    float timer = 0.0f;
    ElapsedTimeTracker elapsedTimer;
    std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<bool>> IsUnifiedIdEnabled;
    Engine::MulticastEvent<bool> onStatusChanged_;
    Engine::MulticastEvent<> onTokenSet_;

    bool hasToken_ = false;
    // Counts withdrawals; a completion carries the count of its call.
    int generation_ = 0;
    std::unique_ptr<ConditionWaitActionQueue> gettersQueue_;
    std::unique_ptr<ConditionWaitActionQueue> consentQueue_;
    std::function<void()> disconnectConsentChanged_;
    std::shared_ptr<UnifiedIdController*> self_;
};

}  // namespace OvKit::UnifiedId
