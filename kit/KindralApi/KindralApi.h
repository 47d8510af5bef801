#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/routines/Routine.h"
#include "kit/KindralApi/Requests/LiveRamp/LiveRampRecords.h"
#include "kit/KindralApi/Requests/ScoreGamekey/ScoreGamekeyRecords.h"
#include "kit/KindralApi/Requests/Status/AndroidStatus.h"
#include "kit/KindralApi/Requests/UnifiedId/UnifiedIdRecords.h"
#include "kit/KindralApi/Requests/WebRequestTransfer.h"
#include "kit/KindralApi/StatusResponse.h"
#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"
#include "kit/OvUtils/Singleton/SingletonMonoless.h"
#include "sdk/RemoteConfig/FirebaseRemoteCachedValue.h"

namespace KindralApi {

struct KindralApiTestAccess;

// The kit service that talks to the rewards platform's API. One frame after its creation it waits,
// testing once per frame, for consent, then for the identifier getters, then for remote
// configuration, and then asks the platform's status once for the run (5 tries, 2 s of game time
// after each failed one, each try limited to KindralApiSettings::requestTimeoutSeconds of real
// time, 10 s unless configured). StatusResponse is none until that call has ended, then the answer or,
// after a failure, StatusResponse::Empty. The identity calls send the client's current
// identifiers; two of them wait for the status call to end first. Main thread only; callbacks run
// on the main thread.
class KindralApi final : public OvKit::SingletonMonoless<KindralApi> {
    friend class OvKit::SingletonMonoless<KindralApi>;
    friend struct KindralApiTestAccess;

public:
    template <class TResponse>
    using SuccessCallback = std::function<void(const TResponse&)>;
    using ErrorCallback = Requests::ErrorCallback;

    static constexpr const char* API_BASE_URL_PARAM_NAME = "kr_api_base_url";
    static constexpr const char* STATUS_PATH = "android/status";
    static constexpr int STATUS_TRIES = 5;
    // The built-in base URL (a setting shared with the kit's other platform requests).
    static std::string API_BASE_URL_DEFAULT();

    // None until the status call has ended; then the answer or StatusResponse::Empty. Owned by
    // the client, which lives for the process.
    const ::KindralApi::StatusResponse* StatusResponse() const { return _statusResponce; }
    bool IsStatusComplete() const { return isStatusComplete_; }
    // The status call has been started.
    bool IsInited() const { return isInited_; }
    // The remote base URL when it is https or loopback, else the built-in one; read at every request.
    std::string ApiBaseUrl();

    // Waits for the status call to end, then one try of unifiedid/status.
    void CheckUnifiedIdStatus(SuccessCallback<Requests::UnifiedId::UnifiedIdStatusResponse> onSuccess,
                              ErrorCallback onError);
    // At once, one try each.
    void UpdateUnifiedIdToken(SuccessCallback<Requests::UnifiedId::UnifiedIdTokenResponse> onSuccess,
                              ErrorCallback onError);
    void RefreshUnifiedIdToken(SuccessCallback<Requests::UnifiedId::UnifiedIdRefreshResponse> onSuccess,
                               ErrorCallback onError);
    // Waits for the status call to end, then one try of rampid/status.
    void CheckLiveRampStatus(SuccessCallback<Requests::LiveRamp::LiveRampStatusResponse> onSuccess,
                             ErrorCallback onFail);
    // At once, one try.
    void UpdateLiveRampHashedEmail(SuccessCallback<Requests::LiveRamp::LiveRampEmailHashResponse> onSuccess,
                                   ErrorCallback onFail);

    // At once when the status call has ended, else kept, first in first out, until it has.
    void ExecuteOnStatusComplete(std::function<void()> action);
    // The same gate on IsInited.
    void ExecuteWhenInited(std::function<void()> action);

    // One try of post/game-key through the request runner. Its record has no query properties, so
    // the request carries no query; the live key hand-over is the score signer's.
    void Handshake(std::string publicKey, SuccessCallback<Requests::ScoreSend::ScoreGamekeyResponse> onSuccess,
                   ErrorCallback onFail);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    KindralApi();
    ~KindralApi() override;

    static Engine::Routine InitRoutine(KindralApi* self);
    void OnAdIdAvailable();
    void Init(std::string idfaValue, std::string idfvValue, std::string userIdValue);
    void CheckStatus();
    void OnCheckStatusSuccessAndroid(const Requests::Status::AndroidStatusResponse& response);
    void OnCheckStatusErrorAndroid(const std::string& error);
    // Reads the identifiers again; the platform's user id, once the status has given one, stays.
    void OnConsentChanged();
    static void LogError(const std::string& message);
    static void Log(const std::string& message);

    // One GET of the request runner on the kit's routine host, with the current base URL.
    template <class TRequest, class TResponse>
    void Get(const char* endpoint, const TRequest& request, int tries, SuccessCallback<TResponse> onSuccess,
             ErrorCallback onError);
    // A request record filled from the client's current identifiers.
    template <class TRequest>
    TRequest IdentityRequest() const;
    // The credentials, or "" when the base URL is not a host the kit's credentials may go to.
    std::string CredentialsFor(const std::string& baseUrl) const;

    std::optional<MorvaneSDK::RemoteConfig::FirebaseRemoteCachedValue<std::string>> apiBaseURL;
    // Base64 of user name + ":" + password; a secret, never logged. "" until Init.
    std::string credentials;
    // Identifiers: never log them.
    std::string idfa;
    std::string idfv;
    std::string packageId;
    std::string gameVersion;
    std::string userId;
    bool userIdFromStatus_ = false;
    bool isInited_ = false;
    bool isStatusComplete_ = false;
    const ::KindralApi::StatusResponse* _statusResponce = nullptr;
    std::optional<::KindralApi::StatusResponse> answer_;
    std::unique_ptr<OvKit::ConditionWaitActionQueue> waitQueue;
    std::unique_ptr<OvKit::ConditionWaitActionQueue> waitStatusQueue;
    std::function<void()> disconnectConsentChanged_;
};

}  // namespace KindralApi
