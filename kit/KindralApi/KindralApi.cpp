/*
 * Start launches InitRoutine, which ends in Init; that fills the identifiers and credentials
 * shared by the later calls and sends the status request. Requests go through Get, which pairs the
 * current base address with the credentials allowed for it. The status handlers store the outcome
 * and then set isStatusComplete_, which releases the actions held by ExecuteOnStatusComplete. A
 * consent change refreshes the identifiers without asking for the status again.
 */
#include "kit/KindralApi/KindralApi.h"

#include "engine/core/Application.h"
#include "engine/crypto/Base64.h"
#include "engine/log/Log.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/KindralApi/KindralApiDependencies.h"
#include "kit/KindralApi/KindralApiSettings.h"
#include "kit/KindralApi/Requests/WebRequestHelper.h"
#include "kit/NoInternetPopup/NoInternetChecker.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Cryptography/CryptographyHelper.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"
#include "kit/OvUtils/OvNetworking/UrlBuilder.h"

namespace KindralApi {

using Requests::WebRequestHelper;
using Requests::LiveRamp::LiveRampEmailHashRequest;
using Requests::LiveRamp::LiveRampEmailHashResponse;
using Requests::LiveRamp::LiveRampStatusRequest;
using Requests::LiveRamp::LiveRampStatusResponse;
using Requests::ScoreSend::ScoreGamekeyRequestAndroid;
using Requests::ScoreSend::ScoreGamekeyResponse;
using Requests::Status::AndroidStatusRequest;
using Requests::Status::AndroidStatusResponse;
using Requests::UnifiedId::UnifiedIdRefreshRequest;
using Requests::UnifiedId::UnifiedIdRefreshResponse;
using Requests::UnifiedId::UnifiedIdStatusRequest;
using Requests::UnifiedId::UnifiedIdStatusResponse;
using Requests::UnifiedId::UnifiedIdTokenRequest;
using Requests::UnifiedId::UnifiedIdTokenResponse;

template <class TRequest, class TResponse>
void KindralApi::Get(const char* endpoint, const TRequest& request, int tries, SuccessCallback<TResponse> onSuccess,
                     ErrorCallback onError) {
    // The base is read once per request, so the host checked by CredentialsFor is the one the
    // request goes to, even if the remote value changes in between.
    const std::string base = ApiBaseUrl();
    WebRequestHelper<TRequest, TResponse> helper(base, CredentialsFor(base));
    helper.WithRetries(tries).WithTimeout(KindralApiSettings::i().requestTimeoutSeconds);
    StartCoroutine(helper.PerformGetRequestCoroutine(endpoint, request, std::move(onSuccess), std::move(onError)));
}

// TRequest needs these five fields by name. The values are copied at the call, so a record built
// earlier does not follow later identifier changes.
template <class TRequest>
TRequest KindralApi::IdentityRequest() const {
    TRequest request;
    request.packageId = packageId;
    request.gameVersion = gameVersion;
    request.userId = userId;
    request.idfa = idfa;
    request.idfv = idfv;
    return request;
}

KindralApi::KindralApi() = default;
KindralApi::~KindralApi() = default;

std::string KindralApi::API_BASE_URL_DEFAULT() { return OvKit::OvNetworkingSettings::i().apiBaseUrlDefault; }

void KindralApi::Awake() {
    SingletonMonoless::Awake();
    // ApiBaseUrl dereferences this optional without a test, so it must be filled before the first
    // request.
    apiBaseURL.emplace(API_BASE_URL_PARAM_NAME, API_BASE_URL_DEFAULT());
}

void KindralApi::Start() {
    SingletonMonoless::Start();
    StartCoroutine(InitRoutine(this));
}

void KindralApi::OnDestroy() {
    SingletonMonoless::OnDestroy();
    // The subscribed callback captures this, so it is cut off here; clearing the function makes a
    // second call harmless.
    if (disconnectConsentChanged_) {
        disconnectConsentChanged_();
        disconnectConsentChanged_ = nullptr;
    }
}

std::string KindralApi::ApiBaseUrl() {
    return OvKit::UrlBuilder::UsableBaseUrl(apiBaseURL->Value(), API_BASE_URL_DEFAULT());
}

Engine::Routine KindralApi::InitRoutine(KindralApi* self) {
    // The service lives for the process, so the routine may keep it.
    std::function<bool()> consentSet = [] { return KindralApiDependencies::Current().isConsentSet(); };
    // The three waits run in sequence and a condition that has held is not tested again. The
    // identifiers are read only after the last one, so they are as fresh as possible for the
    // status request.
    co_await Engine::WaitUntil{consentSet};
    std::function<bool()> gettersDone = [] { return KindralApiDependencies::Current().isGettersDone(); };
    co_await Engine::WaitUntil{gettersDone};
    std::function<bool()> remoteConfigUpdated = [] { return OvKit::FirebaseRemoteConfigController::IsUpdated; };
    co_await Engine::WaitUntil{remoteConfigUpdated};
    self->OnAdIdAvailable();
}

void KindralApi::OnAdIdAvailable() {
    const KindralApiDependencies& ids = KindralApiDependencies::Current();
    Init(ids.gaid(), ids.appSetId(), ids.userId());
}

void KindralApi::Init(std::string idfaValue, std::string idfvValue, std::string userIdValue) {
    // All identifiers must be in place before CheckStatus below copies them into its request.
    idfa = std::move(idfaValue);
    idfv = std::move(idfvValue);
    userId = std::move(userIdValue);
    packageId = Engine::Application::Identifier();
    gameVersion = Engine::Application::Version();

    const auto& settings = OvKit::OvNetworkingSettings::i();
    auto name = OvKit::CryptographyHelper::UselessDecode(settings.authNameE);
    auto pass = OvKit::CryptographyHelper::UselessDecode(settings.authPassE);
    // Both parts must decode, since one alone makes no pair. For example, "ab" and "cd" are joined
    // as "ab:cd" and stored as "YWI6Y2Q=".
    if (name && pass) {
        const std::string pair = name.Value() + ":" + pass.Value();
        credentials = Engine::Base64::Encode(std::string_view(pair));
    } else {
        credentials.clear();
        LogError("the platform credentials in the settings cannot be read; requests go without them");
    }

    // The guard keeps a repeated Init from subscribing twice. Subscribing before the status
    // request means that a consent change during the call still refreshes the identifiers.
    if (!disconnectConsentChanged_)
        disconnectConsentChanged_ = KindralApiDependencies::Current().subscribeConsentChanged([this] { OnConsentChanged(); });

    CheckStatus();
    // Set last, so actions held by ExecuteWhenInited find the identifiers and credentials filled,
    // though the status answer may still be on its way.
    isInited_ = true;
}

void KindralApi::CheckStatus() {
    AndroidStatusRequest request;
    request.packageId = packageId;
    request.userId = userId;
    request.idfa = idfa;
    request.idfv = idfv;
    request.gameVersion = gameVersion;
    Get<AndroidStatusRequest, AndroidStatusResponse>(
        STATUS_PATH, request, STATUS_TRIES,
        [this](const AndroidStatusResponse& response) { OnCheckStatusSuccessAndroid(response); },
        [this](const std::string& error) { OnCheckStatusErrorAndroid(error); });
}

void KindralApi::OnCheckStatusSuccessAndroid(const AndroidStatusResponse& response) {
    // An answer without a user id leaves the rewards app's one in place rather than blanking it.
    if (!response.userId.empty()) {
        userId = response.userId;
        // From here on OnConsentChanged leaves the user id alone.
        userIdFromStatus_ = true;
    }
    // The stored answer keeps the user id as received, so it can be empty while the client's own
    // userId still holds the earlier one.
    answer_ = ::KindralApi::StatusResponse{response.userId, response.examinationRequired, response.configuration,
                                           response.lft};
    // The pointer refers to storage inside this object, and it is set before the completion flag
    // so that released actions find an answer.
    _statusResponce = &*answer_;
    isStatusComplete_ = true;
    Log("status received");
}

void KindralApi::OnCheckStatusErrorAndroid(const std::string& error) {
    // An answer that is already there is kept; only a missing one is replaced by the empty
    // response.
    if (!_statusResponce) _statusResponce = &::KindralApi::StatusResponse::Empty();
    LogError("[OnCheckStatusErrorAndroid] error: " + error);
    if (OvKit::NoInternetChecker* checker = OvKit::NoInternetChecker::instance()) checker->ShowOnStatusRequestFail();
    // Complete means ended, not succeeded: the waiting actions are released after a failure too.
    isStatusComplete_ = true;
}

void KindralApi::OnConsentChanged() {
    const KindralApiDependencies& ids = KindralApiDependencies::Current();
    idfa = ids.gaid();
    idfv = ids.appSetId();
    // If the status gave "u7", a consent change renews idfa and idfv but "u7" stays. If it gave
    // none, the user id is read again as well.
    if (!userIdFromStatus_) userId = ids.userId();
}

void KindralApi::CheckUnifiedIdStatus(SuccessCallback<UnifiedIdStatusResponse> onSuccess, ErrorCallback onError) {
    // The request is built inside the queued action, not at the call, so it carries the user id
    // that the status answer may have replaced.
    ExecuteOnStatusComplete([this, onSuccess = std::move(onSuccess), onError = std::move(onError)] {
        Get<UnifiedIdStatusRequest, UnifiedIdStatusResponse>("unifiedid/status", IdentityRequest<UnifiedIdStatusRequest>(),
                                                             1, onSuccess, onError);
    });
}

void KindralApi::UpdateUnifiedIdToken(SuccessCallback<UnifiedIdTokenResponse> onSuccess, ErrorCallback onError) {
    // There is no gate here: before Init has run, the record would go out with empty identifiers.
    Get<UnifiedIdTokenRequest, UnifiedIdTokenResponse>("unifiedid/token", IdentityRequest<UnifiedIdTokenRequest>(), 1,
                                                       std::move(onSuccess), std::move(onError));
}

void KindralApi::RefreshUnifiedIdToken(SuccessCallback<UnifiedIdRefreshResponse> onSuccess, ErrorCallback onError) {
    Get<UnifiedIdRefreshRequest, UnifiedIdRefreshResponse>("unifiedid/refresh", IdentityRequest<UnifiedIdRefreshRequest>(),
                                                           1, std::move(onSuccess), std::move(onError));
}

void KindralApi::CheckLiveRampStatus(SuccessCallback<LiveRampStatusResponse> onSuccess, ErrorCallback onFail) {
    // As with the unified id check, the identifiers are read when the action runs.
    ExecuteOnStatusComplete([this, onSuccess = std::move(onSuccess), onFail = std::move(onFail)] {
        Get<LiveRampStatusRequest, LiveRampStatusResponse>("rampid/status", IdentityRequest<LiveRampStatusRequest>(), 1,
                                                           onSuccess, onFail);
    });
}

void KindralApi::UpdateLiveRampHashedEmail(SuccessCallback<LiveRampEmailHashResponse> onSuccess, ErrorCallback onFail) {
    Get<LiveRampEmailHashRequest, LiveRampEmailHashResponse>(
        "rampid/emailHash", IdentityRequest<LiveRampEmailHashRequest>(), 1, std::move(onSuccess), std::move(onFail));
}

void KindralApi::ExecuteOnStatusComplete(std::function<void()> action) {
    if (!waitStatusQueue)
        waitStatusQueue = std::make_unique<OvKit::ConditionWaitActionQueue>([this] { return IsStatusComplete(); });
    waitStatusQueue->InvokeOnReady(std::move(action));
}

void KindralApi::ExecuteWhenInited(std::function<void()> action) {
    // The condition captures this, which holds because the client owns the queue.
    if (!waitQueue) waitQueue = std::make_unique<OvKit::ConditionWaitActionQueue>([this] { return IsInited(); });
    waitQueue->InvokeOnReady(std::move(action));
}

void KindralApi::Handshake(std::string publicKey, SuccessCallback<ScoreGamekeyResponse> onSuccess, ErrorCallback onFail) {
    // Filled by hand because this record names its fields differently: packageId goes into
    // applicationId and idfa into gaid.
    ScoreGamekeyRequestAndroid request;
    request.applicationId = packageId;
    request.gaid = idfa;
    request.idfv = idfv;
    request.userId = userId;
    request.gameVersion = gameVersion;
    request.publicKey = std::move(publicKey);
    Get<ScoreGamekeyRequestAndroid, ScoreGamekeyResponse>("post/game-key", request, 1, std::move(onSuccess),
                                                          std::move(onFail));
}

std::string KindralApi::CredentialsFor(const std::string& baseUrl) const {
    // Empty credentials return at once, so the error below is logged only when there was something
    // to withhold. The request itself still goes out.
    if (credentials.empty() || OvKit::OvNetworkingSettings::i().IsTrustedForCredentials(baseUrl)) return credentials;
    LogError("the API base is not a host the platform credentials may go to; the request goes without them");
    return {};
}

void KindralApi::LogError(const std::string& message) { Engine::Log::Error("[KindralApi] " + message); }

void KindralApi::Log(const std::string& message) { Engine::Log::Info("[KindralApi] " + message); }

}  // namespace KindralApi
