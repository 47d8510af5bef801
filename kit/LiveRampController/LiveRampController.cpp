/*
 * Obtains an identity envelope for the player's hashed e-mail and passes it to the ad networks.
 * The steps form a chain of callbacks: wait for dependencies, check the status, fetch the hashes,
 * initialise the SDK, request the envelope, hand it over. Each step takes a new number from step_,
 * and an answer carrying an older number is dropped. A failed step goes to Stop, which leaves the
 * controller idle, and withdrawn consent takes the envelope back.
 */
#include "kit/LiveRampController/LiveRampController.h"

#include "engine/log/Log.h"
#include "kit/ConsentPlatform/ConsentRequirements.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/KindralApi/KindralApi.h"
#include "kit/KindralApi/KindralApiDependencies.h"
#include "kit/LiveRampController/LiveRampSettings.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "platform/AdNetworkIds/EnvelopeNetwork.h"
#include "platform/AdNetworkIds/ExternalIdsNetwork.h"
#include "platform/AdNetworkIds/MediationExtras.h"
#include "platform/AdNetworkIds/UnifiedIdsNetwork.h"

namespace OvKit::LiveRamp {
namespace {

using KindralApi::KindralApiDependencies;
using ::KindralApi::Requests::LiveRamp::LiveRampEmailHashResponse;
using ::KindralApi::Requests::LiveRamp::LiveRampStatusResponse;
namespace Envelope = Platform::IdentityEnvelope;
namespace Ids = Platform::AdNetworkIds;

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

// The kit's log; nothing is written in the shipped settings.
void Log(const std::string& message) { Engine::Log::Info("[LiveRampController] " + message); }

}  // namespace

// Callbacks hold a weak pointer to this shared holder instead of a bare this, so they can tell
// when the controller is gone.
LiveRampController::LiveRampController() : self_(std::make_shared<LiveRampController*>(this)) {}

LiveRampController::~LiveRampController() = default;

void LiveRampController::Start() {
    SingletonMonoless::Start();
    Envelope::EnvelopeManager::SetLogging(false);
    // Both remote values must exist before the routine starts, because Init dereferences them.
    _liveRampEnabled.emplace(REMOTE_LIVERAMP_ENABLED, true);
    _liveRampConfigId.emplace(REMOTE_LIVERAMP_CONFIG_ID, std::string());
    StartCoroutine(WaitForDependencies(self_));
}

Engine::Routine LiveRampController::WaitForDependencies(std::weak_ptr<LiveRampController*> alive) {
    // The lifetime is checked again after each pause, before the controller is touched.
    while (!alive.expired()) {
        const KindralApiDependencies& deps = KindralApiDependencies::Current();
        if (FirebaseRemoteConfigController::IsUpdated && deps.isGettersDone() && deps.isConsentSet()) {
            if (auto s = alive.lock()) (*s)->Init();
            co_return;
        }
        co_await Engine::WaitForSeconds{DEPENDENCY_POLL_SECONDS, Engine::Clock::Game};
    }
}

void LiveRampController::Init() {
    if (!_liveRampEnabled->Value()) return Stop("switched off");
    _configIdCached = _liveRampConfigId->Value();
    // The remote id wins; the one from the settings is used when the remote id is empty or just
    // whitespace.
    if (IsBlank(_configIdCached)) _configIdCached = LiveRampSettings::i().ConfigID;
    if (IsBlank(_configIdCached)) return Stop("no configuration id");
    if (!KindralApiDependencies::Current().isConsentLiveramp()) return Stop("no consent");
    auto* api = ::KindralApi::KindralApi::instance();
    if (!api) return Stop("the rewards client is not running");
    // Connected before the first request, so a withdrawal while a call is under way is noticed.
    SubscribeConsentChanged();
    stage_ = Stage::CheckingStatus;
    std::weak_ptr<LiveRampController*> alive = self_;
    // If this call takes number 5 and Stop then moves step_ to 6, a late answer still carrying 5
    // is ignored.
    const int step = ++step_;
    api->CheckLiveRampStatus(
        [alive, step](const LiveRampStatusResponse& result) {
            if (auto s = alive.lock(); s && (*s)->step_ == step) (*s)->OnCheckStatusSuccess(result);
        },
        [alive, step](const std::string&) {
            if (auto s = alive.lock(); s && (*s)->step_ == step) (*s)->Stop("the status call failed");
        });
}

void LiveRampController::OnCheckStatusSuccess(const LiveRampStatusResponse& result) {
    if (!result.shouldUseRampId) return Stop("the platform's status says no");
    GetHashedEmail();
}

void LiveRampController::GetHashedEmail() {
    auto* api = ::KindralApi::KindralApi::instance();
    if (!api) return Stop("the rewards client is not running");
    stage_ = Stage::GettingHashedEmail;
    std::weak_ptr<LiveRampController*> alive = self_;
    const int step = ++step_;
    api->UpdateLiveRampHashedEmail(
        [alive, step](const LiveRampEmailHashResponse& response) {
            if (auto s = alive.lock(); s && (*s)->step_ == step) (*s)->OnHashedEmailRecieved(response);
        },
        [alive, step](const std::string&) {
            if (auto s = alive.lock(); s && (*s)->step_ == step) (*s)->Stop("the hash call failed");
        });
}

void LiveRampController::OnHashedEmailRecieved(const LiveRampEmailHashResponse& response) {
    // Kept as a copy, since the hashes are needed again after the SDK has initialised.
    _hashedEmailResponse = response;
    CreateNativeInstance();
}

void LiveRampController::CreateNativeInstance() {
    _liveRampSdk = std::make_unique<Envelope::EnvelopeManager>();
    _globalCallback = std::make_unique<Envelope::EnvelopeGlobalCallback>();
    _globalCallback->onEventFired = [](const std::string&) {};
    _globalCallback->onError = [](const std::string&) {};
    // The manager gets a raw pointer, so _globalCallback must stay alive until DisposeSelf
    // detaches it.
    _liveRampSdk->SetGlobalCallback(_globalCallback.get());

    Ids::EnvelopeNetwork::SetTestMode(false);
    Ids::UnifiedIdsNetwork::SetLogLevel("Error");
    Ids::ExternalIdsNetwork::SetLogLevel(Ids::ExternalIdsNetwork::LogLevel::Error);

    Envelope::EnvelopeConfiguration configuration;
    configuration.configId = _configIdCached;
    configuration.apiKey = "";
    configuration.testMode = false;
    configuration.logToFile = false;

    // While it is unknown whether GDPR applies, the flag is left alone; it is set just for a known
    // "no".
    if (ConsentRequirements::IsGdpr.has_value() && !*ConsentRequirements::IsGdpr)
        _liveRampSdk->SetHasConsentForNoLegislation(true);

    stage_ = Stage::InitializingSdk;
    std::weak_ptr<LiveRampController*> alive = self_;
    const int step = ++step_;
    // Must follow the new step number and stage, which the timer records, and precede Initialize,
    // so that an answer arriving during that call already makes the timer stale.
    ExpectSdkAnswer(stage_);
    _liveRampSdk->Initialize(
        configuration,
        [alive, step] {
            if (auto s = alive.lock(); s && (*s)->step_ == step) (*s)->CompletionCallback_OnSuccess();
        },
        [alive, step](const std::string&) {
            if (auto s = alive.lock(); s && (*s)->step_ == step) (*s)->Stop("the SDK did not initialise");
        });
}

void LiveRampController::CompletionCallback_OnSuccess() {
    Envelope::HashedEmailIdentifier identifier{_hashedEmailResponse.SHA256, _hashedEmailResponse.SHA1,
                                               _hashedEmailResponse.MD5};
    stage_ = Stage::RequestingEnvelope;
    std::weak_ptr<LiveRampController*> alive = self_;
    const int step = ++step_;
    ExpectSdkAnswer(stage_);
    _liveRampSdk->GetEnvelope(
        identifier,
        [alive, step](const std::string& envelope) {
            if (auto s = alive.lock(); s && (*s)->step_ == step) (*s)->EmailCallback_OnSuccess(envelope);
        },
        [alive, step](const std::string&) {
            if (auto s = alive.lock(); s && (*s)->step_ == step) (*s)->Stop("the envelope request failed");
        });
}

void LiveRampController::EmailCallback_OnSuccess(const std::string& envelope) {
    // Makes a second answer and the pending time-out stale before the result is used.
    ++step_;
    if (IsBlank(envelope)) return Stop("the envelope is empty");
    // Here the plain name is the controller's field; followed by :: it means the namespace alias.
    Envelope = envelope;
    HandToSdks(Envelope);
    stage_ = Stage::HandedOver;
}

// Also called with an empty text when consent is withdrawn, so each receiver added here is covered
// by both the hand-over and the withdrawal.
void LiveRampController::HandToSdks(const std::string& envelope) {
    const std::string& source = LiveRampSettings::i().SourceID;
    Ids::MediationExtras::SetExtraParameter(source, envelope);
    Ids::EnvelopeNetwork::SetIdentityEnvelope(envelope);
    Ids::UnifiedIdsNetwork::SetPublisherProvidedUnifiedIds({{source, envelope}});
    Ids::ExternalIdsNetwork::SetExternalUserIds({{source, envelope}});
}

void LiveRampController::ExpectSdkAnswer(Stage step) {
    std::weak_ptr<LiveRampController*> alive = self_;
    const int expected = step_;
    // The state is passed as parameters, which are copied into the routine's frame. Captures would
    // live in the temporary lambda object, which is gone by the time the wait ends.
    Coroutines::StartCoroutine([](std::weak_ptr<LiveRampController*> alive, int expected, Stage step) -> Engine::Routine {
        co_await Engine::WaitForSeconds{SDK_ANSWER_TIMEOUT_SECONDS, Engine::Clock::Real};
        auto s = alive.lock();
        // A timer from an earlier step finds a different number and ends without effect.
        if (!s || (*s)->step_ != expected || (*s)->stage_ != step) co_return;
        (*s)->Stop("the SDK did not answer in time");
    }(alive, expected, step));
}

void LiveRampController::Stop(const std::string& why) {
    Log("idle for the rest of the run: " + why);
    // Answers and timers still pending for the current step become stale. The SDK object and the
    // consent subscription are kept.
    ++step_;
    stage_ = Stage::Idle;
}

void LiveRampController::SubscribeConsentChanged() {
    // One connection is enough; a second would overwrite the first one's disconnection.
    if (disconnectConsentChanged_) return;
    std::weak_ptr<LiveRampController*> alive = self_;
    disconnectConsentChanged_ = KindralApiDependencies::Current().subscribeConsentChanged([alive] {
        if (auto s = alive.lock()) (*s)->OnConsentChanged();
    });
}

void LiveRampController::OnConsentChanged() {
    // Consent that is granted again does not restart the chain.
    if (KindralApiDependencies::Current().isConsentLiveramp()) return;
    if (stage_ == Stage::Idle || stage_ == Stage::WaitingForDependencies) return;
    // Read before the field is cleared, since it decides both the withdrawal from the networks and
    // the logged reason.
    const bool handedOver = !Envelope.empty();
    if (handedOver) HandToSdks("");
    Envelope.clear();
    if (_liveRampSdk) _liveRampSdk->Reset();
    Stop(handedOver ? "consent withdrawn, the envelope is withdrawn" : "consent withdrawn");
}

void LiveRampController::OnDestroy() {
    SingletonMonoless::OnDestroy();
    DisposeSelf();
}

// Consent events are disconnected first, then the callback is detached from the manager before
// either object is freed. A repeated call does nothing, because the pointers and the disconnection
// are empty by then.
void LiveRampController::DisposeSelf() {
    if (disconnectConsentChanged_) {
        disconnectConsentChanged_();
        disconnectConsentChanged_ = nullptr;
    }
    if (_globalCallback) {
        _globalCallback->onEventFired = nullptr;
        _globalCallback->onError = nullptr;
    }
    if (_liveRampSdk) {
        _liveRampSdk->SetGlobalCallback(nullptr);
        _liveRampSdk->Dispose();
    }
    _globalCallback.reset();
    _liveRampSdk.reset();
}

}  // namespace OvKit::LiveRamp
