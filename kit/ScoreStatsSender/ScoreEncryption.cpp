/*
 * Makes an RSA key pair for the run, hands its public half to the server and signs text with the
 * private half. The constructor starts a worker thread that makes the key and a main-side routine
 * that waits for it. When the wait ends, HandshakeCheck decides whether to send the public key,
 * and the answer sets handshakeStatus. The worker and the other code share the key fields through
 * isInitializedKey: they may be read only once it is true.
 */
#include "kit/ScoreStatsSender/ScoreEncryption.h"

#include <chrono>

#include "engine/core/Application.h"
#include "engine/crypto/Base64.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/KindralApi/KindralApiDependencies.h"
#include "kit/OvUtils/Coroutines/Coroutines.h"
#include "kit/OvUtils/Cryptography/EncryptionExt.h"
#include "kit/OvUtils/Logger/OvLogger.h"
#include "kit/OvUtils/OvNetworking/OvWebRequest.h"
#include "kit/OvUtils/OvNetworking/UrlBuilder.h"
#include "kit/OvUtils/Utils/AppInstallChecker.h"
#include "kit/ScoreStatsSender/RsaKeyXml.h"

namespace OvKit::ScoreSender {
namespace {

using Dependencies = KindralApi::KindralApiDependencies;

void Rest() { std::this_thread::sleep_for(std::chrono::milliseconds(ScoreEncryption::WORKER_PAUSE_MS)); }

// The key accessors return references, so their empty answer needs an object that outlives the
// call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace

// self_ is set before Start, so callbacks can already take weak copies of it.
ScoreEncryption::ScoreEncryption() : self_(std::make_shared<ScoreEncryption*>(this)) {
    useridLast.clear();
    Start();
}

// The routines hold a raw pointer to this object, so they are stopped first. The worker writes to
// the fields and must end before they go; destroying a joinable std::thread would also end the
// process.
ScoreEncryption::~ScoreEncryption() {
    Coroutines::StopCoroutine(handshakeRoutine);
    Coroutines::StopCoroutine(waitRoutine_);
    JoinWorker();
}

// Blocks until the worker is finished, since nothing tells it to stop early. A second call does
// nothing, so quitting and then destroying the object is fine.
void ScoreEncryption::JoinWorker() {
    if (worker_.joinable()) worker_.join();
}

void ScoreEncryption::Start() {
    queueWaiting = std::make_unique<ConditionWaitActionQueue>([this] { return IsReady(); });
    worker_ = std::thread([this] { InitEncryptionThreaded(); });
    waitRoutine_ = Coroutines::StartCoroutine(WaitForThings(this, [this] {
        useridLast = userId();
        HandshakeCheck();
    }));
}

// Runs on the worker thread. Each early return leaves isInitializedKey false, so half-made results
// are never shown to readers.
void ScoreEncryption::InitEncryptionThreaded() {
    isInitializedKey.store(false, std::memory_order_release);
    Rest();
    auto generated = Engine::RsaKeyPair::Generate(KEY_BITS);
    if (!generated) {
        // The flag stays false: the hand-over never starts and reports are dropped after their retries.
        Engine::Log::Error("[ScoreSend]: the run's key pair could not be made: {}", generated.Error());
        return;
    }
    Engine::RsaKeyPair key = std::move(generated).Value();
    Rest();
    auto privateNumbers = key.Components(true);
    auto publicNumbers = key.Components(false);
    auto der = key.PublicKeyBase64(Engine::RsaKeyPair::PublicKeyFormat::SubjectPublicKeyInfo);
    if (!privateNumbers || !publicNumbers || !der) {
        Engine::Log::Error("[ScoreSend]: the run's key pair could not be read");
        return;
    }
    keyXmlPriv = RsaKeyXml::ToXml(privateNumbers.Value());
    Rest();
    keyXmlPub = RsaKeyXml::ToXml(publicNumbers.Value());
    Rest();
    encodedPublic_ = std::move(der).Value();
    Rest();
    encodedPublicUrlFriendly_ = EncryptionExt::ToUrlFriendly(encodedPublic_);
    Rest();
    // The key is moved away only after its numbers and public text have been read from it.
    rsa.emplace(std::move(key));
    // Must stay the last step: the release store publishes the strings and rsa written above to a
    // thread that sees true through an acquire load.
    isInitializedKey.store(true, std::memory_order_release);
}

// The waits for the key and for consent have no limit, so without either the callback never runs.
// The waits for identifiers and remote configuration do have one, and afterwards the routine goes
// on with whatever is there.
Engine::Routine ScoreEncryption::WaitForThings(ScoreEncryption* self, std::function<void()> callback) {
    co_await Engine::NextFrame{};
    Log("Wait for parameters...");
    while (!self->IsKeyInitialized()) co_await Engine::WaitForSeconds{POLL_SECONDS, Engine::Clock::Game};
    while (!Dependencies::Current().isConsentSet()) co_await Engine::WaitForSeconds{POLL_SECONDS, Engine::Clock::Game};
    // Budgets in seconds of unscaled time; either wait gives up silently when its budget is spent.
    // Each poll spends the unscaled time it actually waited, so the budget bounds the wait.
    double gettersBudget = 0.5;
    while (!Dependencies::Current().isGettersDone() && gettersBudget > 0.0) {
        // Polls are timed by the game clock but paid for in unscaled time, so with the game at
        // half speed each poll costs about twice POLL_SECONDS.
        const double before = Engine::Time::UnscaledTime();
        co_await Engine::WaitForSeconds{POLL_SECONDS, Engine::Clock::Game};
        gettersBudget -= Engine::Time::UnscaledTime() - before;
    }
    double remoteBudget = 3.0;
    while (!FirebaseRemoteConfigController::IsUpdated && remoteBudget > 0.0) {
        // Spends one frame's time per pass: at 0.02 s a frame, the 3 s last about 150 frames.
        remoteBudget -= Engine::Time::UnscaledDeltaTime();
        co_await Engine::NextFrame{};
    }
    Log("Waiting for set ids DONE.");
    if (callback) callback();
}

// Sends the key when none was sent, when the user id differs from the remembered one, or after a
// failure if the rewards app is installed. A completed or running hand-over is left alone.
void ScoreEncryption::HandshakeCheck() {
    Log("Check is handshake needed...");
    // On the first check the current id becomes the remembered one, so it cannot count as a
    // change.
    if (!isUserIdLastSet) {
        isUserIdLastSet = true;
        useridLast = userId();
    }
    if (useridLast != userId()) {
        Log("UserId has changed! Sendig new key...");
        handshakeStatus = HandshakeStatus::NONE;
        _Handshake();
        return;
    }
    switch (handshakeStatus) {
        case HandshakeStatus::NONE:
            _Handshake();
            break;
        case HandshakeStatus::FAILED:
            if (AppInstallChecker::CheckAppInstallation(REWARDS_APP_PACKAGE)) _Handshake();
            break;
        case HandshakeStatus::COMPLETED:
        case HandshakeStatus::IN_PROGRESS:
            break;
    }
}

void ScoreEncryption::_Handshake() {
    // Stops the previous routine before its handle is overwritten, so two never wait side by side.
    Coroutines::StopCoroutine(handshakeRoutine);
    handshakeRoutine = Coroutines::StartCoroutine(Handshake(this));
}

Engine::Routine ScoreEncryption::Handshake(ScoreEncryption* self) {
    Log("SendKey check...");
    // Set before the wait, so a HandshakeCheck in the meantime does not start another hand-over
    // for the same user.
    self->handshakeStatus = HandshakeStatus::IN_PROGRESS;
    // The URL carries the public key, which is an empty string until the worker is done, so it
    // must be built after this wait.
    co_await WaitForThings(self, nullptr);

    const std::string url = self->GetUrlScoreSend();
    Log("KeySend...");
    // Logged as sensitive, because the URL holds the player's identifiers.
    Log(url, false, true);
    // The answer can arrive after this object is gone, so the callbacks hold a weak copy instead
    // of self.
    std::weak_ptr<ScoreEncryption*> alive = self->self_;
    OvWebRequest::Make(
        url,
        [alive](const std::string& body) {
            if (auto s = alive.lock()) (*s)->OnHandShake(body);
        },
        [alive] {
            if (auto s = alive.lock()) (*s)->OnHandShakeFail();
        })
        ->WithAuth()
        .Run();
    co_await Engine::NextFrame{};
    self->handshakeRoutine = {};
}

std::string ScoreEncryption::GetUrlScoreSend() const {
    const Dependencies& ids = Dependencies::Current();
    const UrlBuilder::QueryData query = {
        {"applicationId", Engine::Application::Identifier()},
        {"gameVersion", Engine::Application::Version()},
        {"gaid", ids.gaid()},
        {"userId", ids.userId()},
        {"idfv", ids.appSetId()},
        {"publicKey", EncodedPublicUrlFriendly()},
    };
    return UrlBuilder::Build(GAME_KEY_PATH, query);
}

// The body is only logged; reaching this callback is what completes the hand-over.
void ScoreEncryption::OnHandShake(const std::string& body) {
    handshakeStatus = HandshakeStatus::COMPLETED;
    Log("KeySend Responce: " + body);
}

void ScoreEncryption::OnHandShakeFail() {
    handshakeStatus = HandshakeStatus::FAILED;
    Log("KeySend FAILED");
    // In forced mode a failed hand-over counts as completed, so reports are not held back by it.
    if (isForcedInvoke) {
        Log("KeySend FAILED but ignored. ForcedInvoke is active");
        handshakeStatus = HandshakeStatus::COMPLETED;
    }
}

void ScoreEncryption::ExecuteOnReady(std::function<void()> action) { queueWaiting->InvokeOnReady(std::move(action)); }

// Pausing remembers the user id and resuming schedules a check against it, so a change of user
// while the game was away leads to a new hand-over.
void ScoreEncryption::OnApplicationPause(bool pause) {
    if (pause) {
        useridLast = userId();
        return;
    }
    std::weak_ptr<ScoreEncryption*> alive = self_;
    Coroutines::ActionDelayed([alive] {
        if (auto s = alive.lock()) (*s)->HandshakeCheck();
    });
}

// An empty key means the run's own key; otherwise key is the XML text of a private key, parsed and
// loaded anew on each call. The result is the signature in Base64, and each failing step returns
// its own error text.
Engine::CryptoResult<std::string> ScoreEncryption::GetSignature(const std::string& data, const std::string& key) const {
    using Result = Engine::CryptoResult<std::string>;
    Engine::CryptoResult<Engine::Bytes> signature = Engine::CryptoResult<Engine::Bytes>::Failure("no key");
    if (key.empty()) {
        // The run's own key is kept loaded: the same signature as loading keyXmlPriv again.
        if (!IsKeyInitialized()) return Result::Failure("the run's key is not ready");
        // rsa is filled before the flag turns true, so the check above makes this access valid.
        signature = rsa->Sign(data);
    } else {
        auto numbers = RsaKeyXml::FromXml(key);
        if (!numbers) return Result::Failure(numbers.Error());
        auto loaded = Engine::RsaKeyPair::FromComponents(numbers.Value());
        if (!loaded) return Result::Failure(loaded.Error());
        signature = loaded.Value().Sign(data);
    }
    if (!signature) return Result::Failure(signature.Error());
    return Result::Success(Engine::Base64::Encode(signature.Value()));
}

// Until the key is ready the worker may still be writing these strings, so the accessors return
// the shared empty one instead of touching them.
const std::string& ScoreEncryption::KeyXmlPub() const { return IsKeyInitialized() ? keyXmlPub : Empty(); }
const std::string& ScoreEncryption::EncodedPublic() const { return IsKeyInitialized() ? encodedPublic_ : Empty(); }
const std::string& ScoreEncryption::EncodedPublicUrlFriendly() const {
    return IsKeyInitialized() ? encodedPublicUrlFriendly_ : Empty();
}

std::string ScoreEncryption::userId() { return Dependencies::Current().userId(); }

void ScoreEncryption::Log(const std::string& message, bool isForced, bool isSensitive) {
    OvLogger::Log("[ScoreSend]: " + message, isSensitive, isForced);
}

}  // namespace OvKit::ScoreSender
