/*
 * Runs the life of an advertising token: waits for the start-up gates, asks the platform whether
 * the user takes part, requests the token, passes it to three ad SDKs and renews it as it ages.
 * Start leads through Init and CheckStatus to the first UpdateToken; after that FixedUpdate drives
 * ValidateState, which picks RefreshToken or UpdateToken. Both requests pass through
 * BeginTokenRequest, which allows one at a time, and both end in SetupToken. Consent changes cut
 * across this path: WithdrawToken clears the state and raises generation_, so that answers to
 * earlier requests are ignored.
 */
#include "kit/UnifiedId/UnifiedIdController.h"

#include <map>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/KindralApi/KindralApi.h"
#include "kit/KindralApi/KindralApiDependencies.h"
#include "kit/OvUtils/Time/TimeUtils.h"
#include "kit/UnifiedId/UnifiedIdSettings.h"
#include "platform/AdNetworkIds/ExternalIdsNetwork.h"
#include "platform/AdNetworkIds/MediationExtras.h"
#include "platform/AdNetworkIds/UnifiedIdsNetwork.h"

namespace OvKit::UnifiedId {
namespace {

using KindralApi::KindralApiDependencies;
using ::KindralApi::Requests::UnifiedId::UnifiedIdRefreshResponse;
using ::KindralApi::Requests::UnifiedId::UnifiedIdStatusResponse;
using ::KindralApi::Requests::UnifiedId::UnifiedIdTokenResponse;

}  // namespace

// self_ is the lasting strong reference to this pointer cell. Callbacks keep weak copies, whose
// lock() fails once the controller is gone, so a late answer returns without touching it.
UnifiedIdController::UnifiedIdController() : self_(std::make_shared<UnifiedIdController*>(this)) {
    onStatusChanged_.Add(Engine::Delegate<void(bool)>([](bool) {}));
    onTokenSet_.Add(Engine::Action([] {}));
}

UnifiedIdController::~UnifiedIdController() = default;

void UnifiedIdController::Start() {
    SingletonMonoless::Start();
    IsUnifiedIdEnabled.emplace(REMOTE_ENABLED, false);
    std::weak_ptr<UnifiedIdController*> alive = self_;
    // Remote configuration, then the identifier getters, then consent: each gate polled once per frame.
    FirebaseRemoteConfigController::ExecuteWhenInited([alive] {
        auto s = alive.lock();
        if (!s) return;
        UnifiedIdController& self = **s;
        // Each queue is made only when the gate before it has opened, which fixes the order of the
        // waits. They are members because they must outlive the callback that creates them.
        self.gettersQueue_ = std::make_unique<ConditionWaitActionQueue>(
            [] { return KindralApiDependencies::Current().isGettersDone(); });
        self.gettersQueue_->InvokeOnReady([alive] {
            auto s2 = alive.lock();
            if (!s2) return;
            UnifiedIdController& me = **s2;
            me.consentQueue_ = std::make_unique<ConditionWaitActionQueue>(
                [] { return KindralApiDependencies::Current().isConsentSet(); });
            me.consentQueue_->InvokeOnReady([alive] {
                if (auto s3 = alive.lock()) (*s3)->Init();
            });
        });
    });
}

void UnifiedIdController::Init() {
    // With the flag off, no status is asked and initialized stays false, so BeginTokenRequest
    // refuses requests made from elsewhere too.
    if (!IsUnifiedIdEnabled->Value()) return;
    SubscribeConsentChanged();
    CheckStatus();
}

void UnifiedIdController::CheckStatus() {
    auto* api = ::KindralApi::KindralApi::instance();
    if (!api) {
        LogError("[CheckStatus] The rewards client is not running");
        return;
    }
    std::weak_ptr<UnifiedIdController*> alive = self_;
    api->CheckUnifiedIdStatus(
        [alive](const UnifiedIdStatusResponse& response) {
            auto s = alive.lock();
            if (!s) return;
            UnifiedIdController& self = **s;
            // Listeners hear a negative status as well, so this comes before the early return.
            self.onStatusChanged_.Invoke(response.shouldUseUnifiedId);
            if (!response.shouldUseUnifiedId) return;
            // Must precede UpdateToken, because BeginTokenRequest turns down a controller that is
            // not initialized.
            self.initialized = true;
            self.UpdateToken();
        },
        [](const std::string& message) { LogError("[OnGetStatusError] " + message); });
}

void UnifiedIdController::SubscribeConsentChanged() {
    // The stored disconnect function doubles as the mark of being subscribed. If the subscription
    // returns an empty function, the mark stays unset and ValidateState tries again.
    if (disconnectConsentChanged_) return;
    std::weak_ptr<UnifiedIdController*> alive = self_;
    disconnectConsentChanged_ = KindralApiDependencies::Current().subscribeConsentChanged([alive] {
        if (auto s = alive.lock()) (*s)->OnConsentChanged();
    });
}

void UnifiedIdController::FixedUpdate() {
    SingletonMonoless::FixedUpdate();
    timer += Engine::Time::DeltaTime();
    if (timer < COOLDOWN) return;
    // The overshoot is dropped rather than carried over, so checks are at least COOLDOWN seconds
    // apart.
    timer = 0.0f;
    ValidateState();
}

void UnifiedIdController::ValidateState() {
    if (!IsUnifiedIdEnabled || !IsUnifiedIdEnabled->Value()) return;
    // The consent facade may have come up after the first try.
    if (initialized) SubscribeConsentChanged();
    // Testing the busy flag here keeps a slow request from being logged as an error by
    // BeginTokenRequest at each check.
    if (!IsTokenExpired() || isUpdateInProgress) return;
    if (CanRefresh()) RefreshToken();
    else UpdateToken();
}

bool UnifiedIdController::IsTokenExpired() {
    // Before the first token, and after a withdrawal, the stamps are empty. That counts as not
    // expired, so the periodic check requests nothing then.
    if (refreshFrom.empty() || refreshExpires.empty()) return false;
    const auto lifetime = TimeUtils::GetDurationSafe(refreshFrom, identityExpires);
    if (!lifetime) {
        LogError("[IsTokenExpired] Failed to parse time stamps");
        return false;
    }
    // With refreshFrom at 12:00 and identityExpires at 12:30, the token expires once more than 30
    // minutes have passed since SetupToken started the timer.
    return elapsedTimer.GetElapsedTime() > *lifetime;
}

bool UnifiedIdController::CanRefresh() {
    if (refreshFrom.empty() || refreshExpires.empty()) return false;
    const auto window = TimeUtils::GetDurationSafe(refreshFrom, refreshExpires);
    if (!window) {
        LogError("[CanRefresh] Failed to parse time stamps");
        return false;
    }
    // With refreshFrom at 12:00 and refreshExpires at 12:00 the next day, refreshing is possible
    // for 24 hours after receipt; from then on ValidateState asks for a new token.
    return elapsedTimer.GetElapsedTime() < *window;
}

void UnifiedIdController::UpdateToken() {
    auto* api = BeginTokenRequest("UpdateToken");
    if (!api) return;
    api->UpdateUnifiedIdToken(
        WhileCurrent([](UnifiedIdController& self, const UnifiedIdTokenResponse& response) {
            self.SetupToken(response.advertisingToken, response.identityExpires, response.refreshExpires,
                            response.refreshFrom);
            // Raised for newly requested tokens only; RefreshToken replaces the token without
            // raising it.
            self.onTokenSet_.Invoke();
        }),
        WhileCurrent([](UnifiedIdController& self, const std::string& message) {
            LogError("[OnTokenUpdateError] " + message);
            self.isUpdateInProgress = false;
        }));
}

void UnifiedIdController::RefreshToken() {
    auto* api = BeginTokenRequest("RefreshToken");
    if (!api) return;
    api->RefreshUnifiedIdToken(
        WhileCurrent([](UnifiedIdController& self, const UnifiedIdRefreshResponse& response) {
            self.SetupToken(response.advertisingToken, response.identityExpires, response.refreshExpires,
                            response.refreshFrom);
        }),
        WhileCurrent([](UnifiedIdController& self, const std::string& message) {
            LogError("[OnTokenRefreshError] " + message);
            // The old stamps and the running timer are kept, so the next check finds the token
            // still expired and tries again, switching to UpdateToken once the refresh window has
            // closed.
            self.isUpdateInProgress = false;
        }));
}

::KindralApi::KindralApi* UnifiedIdController::BeginTokenRequest(const std::string& caller) {
    if (!initialized) {
        LogError("[" + caller + "] Controller is not initalized");
        return nullptr;
    }
    if (isUpdateInProgress) {
        LogError("[" + caller + "] Update is already in progress");
        return nullptr;
    }
    if (!KindralApiDependencies::Current().isConsentAds()) {
        LogError("[" + caller + "] No consent for ads");
        return nullptr;
    }
    auto* api = ::KindralApi::KindralApi::instance();
    if (!api) {
        LogError("[" + caller + "] The rewards client is not running");
        return nullptr;
    }
    // Set after the last check, so a refusal leaves the flag as it was. Whoever receives the
    // client must see that both success and failure clear it.
    isUpdateInProgress = true;
    return api;
}

void UnifiedIdController::SetupToken(const std::string& advertisingToken, const std::string& identityExpiresValue,
                                     const std::string& refreshExpiresValue, const std::string& refreshFromValue) {
    isUpdateInProgress = false;
    identityExpires = identityExpiresValue;
    refreshExpires = refreshExpiresValue;
    refreshFrom = refreshFromValue;
    HandToSdks(advertisingToken);
    hasToken_ = !advertisingToken.empty();
    // IsTokenExpired and CanRefresh measure from this moment, so it belongs to each accepted
    // token, refreshed ones included.
    elapsedTimer.Start();
}

void UnifiedIdController::HandToSdks(const std::string& token) {
    namespace Ids = Platform::AdNetworkIds;
    const std::string& source = UnifiedIdSettings::i().sourceIdentifier;
    Ids::MediationExtras::SetExtraParameter(MEDIATION_PARAMETER, token);
    Ids::ExternalIdsNetwork::SetExtendedUserId(source, token);
    Ids::UnifiedIdsNetwork::SetPublisherProvidedUnifiedIds({{source, token}});
}

void UnifiedIdController::OnConsentChanged() {
    if (KindralApiDependencies::Current().isConsentAds()) {
        // Before the status is known nothing is asked here, since CheckStatus requests the token
        // itself on a positive answer.
        if (initialized && !hasToken_ && !isUpdateInProgress) UpdateToken();
        return;
    }
    WithdrawToken();
}

void UnifiedIdController::WithdrawToken() {
    if (!hasToken_ && !isUpdateInProgress) return;
    Log("Consent for ads withdrawn: the token is withdrawn");
    // A request sent at count 0 is ignored once the count is 1, while one sent after renewed
    // consent carries 1 and is accepted. The ignored answer can no longer clear
    // isUpdateInProgress, so it is cleared here; otherwise no later request could start.
    ++generation_;
    isUpdateInProgress = false;
    identityExpires.clear();
    refreshExpires.clear();
    refreshFrom.clear();
    // Skipped when only a request was pending, as the SDKs then hold no token from here.
    if (hasToken_) HandToSdks("");
    hasToken_ = false;
}

void UnifiedIdController::OnDestroy() {
    SingletonMonoless::OnDestroy();
    if (disconnectConsentChanged_) {
        disconnectConsentChanged_();
        // Cleared after the call so that the same subscription is not disconnected twice.
        disconnectConsentChanged_ = nullptr;
    }
    gettersQueue_.reset();
    consentQueue_.reset();
}

void UnifiedIdController::Log(const std::string& message) { Engine::Log::Info("[UnifiedIdController] " + message); }

void UnifiedIdController::LogError(const std::string& message) {
    Engine::Log::Error("[UnifiedIdController] " + message);
}

}  // namespace OvKit::UnifiedId
