#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/crypto/CryptoResult.h"
#include "engine/crypto/RsaKeyPair.h"
#include "engine/routines/Routine.h"
#include "kit/OvUtils/Coroutines/ConditionWaitActionQueue.h"

namespace OvKit::ScoreSender {

struct ScoreEncryptionTestAccess;

// The score reports' proof of origin. Each signer makes a fresh RSA-2048 key pair on a worker
// thread of its own (never on the main thread), hands the public key with the player's
// identifiers to the platform (post/game-key, the kit's Basic credentials), and signs reports
// with the private key (RSASSA-PKCS1-v1_5, SHA-256). The key lives in memory only.
//
// The hand-over waits, polling every 0.1 s of game time, for the key and for consent, then at
// most 0.5 s (unscaled) for the identifier getters and 3 s (unscaled) for remote configuration.
// A hand-over that fails after its attempts counts as completed. After a resume, a user id that
// differs from the one seen at the pause starts a new hand-over of the same key.
//
// Main thread only, but for the worker; the worker's results are read only after
// IsKeyInitialized() (release/acquire). Destroying the signer stops its routines and waits for
// the worker.
class ScoreEncryption {
    friend struct ScoreEncryptionTestAccess;

public:
    enum class HandshakeStatus { NONE = 0, COMPLETED = 1, FAILED = 2, IN_PROGRESS = 9 };

    // A failed hand-over is treated as completed.
    static constexpr bool isForcedInvoke = true;
    static constexpr const char* REWARDS_APP_PACKAGE = "com.kindral.app";
    static constexpr const char* GAME_KEY_PATH = "post/game-key";
    static constexpr int KEY_BITS = 2048;
    // Milliseconds of real time the worker rests before generating and after each later step.
    static constexpr int WORKER_PAUSE_MS = 50;
    // Seconds of game time between the waits' polls.
    static constexpr float POLL_SECONDS = 0.1f;

    // Starts the worker and the wait for the first hand-over.
    ScoreEncryption();
    ~ScoreEncryption();
    ScoreEncryption(const ScoreEncryption&) = delete;
    ScoreEncryption& operator=(const ScoreEncryption&) = delete;

    // Standard Base64 (with "=") of the signature over data's UTF-8 bytes, made with the private
    // key in key (RSA key-value XML), or with the run's key when key is empty. Fails while the
    // run's key is not ready or when key is not a private key.
    Engine::CryptoResult<std::string> GetSignature(const std::string& data, const std::string& key = {}) const;

    // The hand-over has completed (or failed and was forced through).
    bool IsKeySended() const { return handshakeStatus == HandshakeStatus::COMPLETED; }
    bool IsReady() const { return IsKeySended(); }
    // At once when the hand-over is completed, else kept, first in first out, until it is.
    void ExecuteOnReady(std::function<void()> action);
    // Pause: the user id is remembered; resume: HandshakeCheck on the next frame.
    void OnApplicationPause(bool pause);
    // Waits until the key's worker has ended (at most the rest of one key's making). Main thread.
    void JoinWorker();
    // Starts a hand-over when none has gone yet, when the user id changed since it was last
    // taken, or after a failure when the rewards app is installed.
    void HandshakeCheck();

    HandshakeStatus Status() const { return handshakeStatus; }
    bool IsKeyInitialized() const { return isInitializedKey.load(std::memory_order_acquire); }
    // The key texts; empty until IsKeyInitialized(). Key material: never log it.
    const std::string& KeyXmlPub() const;
    // Standard Base64 of the public key's DER SubjectPublicKeyInfo (392 characters, no "=").
    const std::string& EncodedPublic() const;
    // EncodedPublic with "+" as "%2B" and "/" as "%2F".
    const std::string& EncodedPublicUrlFriendly() const;
    // The hand-over's address; carries identifiers: never log it in the clear.
    std::string GetUrlScoreSend() const;

private:
    void Start();
    void _Handshake();
    static Engine::Routine Handshake(ScoreEncryption* self);
    static Engine::Routine WaitForThings(ScoreEncryption* self, std::function<void()> callback);
    void InitEncryptionThreaded();
    void OnHandShake(const std::string& body);
    void OnHandShakeFail();
    static std::string userId();
    static void Log(const std::string& message, bool isForced = false, bool isSensitive = false);

    // Written by the worker before isInitializedKey; read by the main thread only after it.
    std::string keyXmlPriv;
    std::string keyXmlPub;
    std::string encodedPublic_;
    std::string encodedPublicUrlFriendly_;
    std::optional<Engine::RsaKeyPair> rsa;
    std::atomic<bool> isInitializedKey{false};

    std::string useridLast;
    bool isUserIdLastSet = false;
    Engine::RoutineHandle handshakeRoutine;
    Engine::RoutineHandle waitRoutine_;
    HandshakeStatus handshakeStatus = HandshakeStatus::NONE;
    std::unique_ptr<ConditionWaitActionQueue> queueWaiting;
    // Callbacks that may outlive the signer (requests, delayed actions) hold a weak copy.
    std::shared_ptr<ScoreEncryption*> self_;
    std::thread worker_;
};

}  // namespace OvKit::ScoreSender
