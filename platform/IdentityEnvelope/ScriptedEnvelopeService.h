#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/MainThreadDelivery.h"
#include "platform/IdentityEnvelope/IEnvelopeService.h"

namespace Platform::IdentityEnvelope {

// The identity-envelope SDK as tests script it: what each call answers, and the calls in order.
// Answers come on the next frame, unless held.
class ScriptedEnvelopeService final : public IEnvelopeService {
public:
    // "consent:true", "consent:false", "initialize", "envelope", "reset", in the order called.
    const std::vector<std::string>& Calls() const { return calls_; }
    const std::optional<EnvelopeConfiguration>& LastConfiguration() const { return lastConfiguration_; }
    const std::optional<HashedEmailIdentifier>& LastIdentifier() const { return lastIdentifier_; }

    // Empty: initialisation succeeds.
    void ScriptInitializeError(std::string error) { initError_ = std::move(error); }
    // What an envelope request answers: the envelope, or the error when one is set.
    void ScriptEnvelope(std::string envelope) { envelope_ = std::move(envelope); }
    void ScriptEnvelopeError(std::string error) { envelopeError_ = std::move(error); }
    // Held answers wait until Release.
    void Hold(bool hold) { hold_ = hold; }
    void Release();

    void SetHasConsentForNoLegislation(bool consent) override;
    void Initialize(const EnvelopeConfiguration& configuration, SuccessCallback onSuccess,
                    ErrorCallback onError) override;
    void GetEnvelope(const HashedEmailIdentifier& identifier, EnvelopeCallback onEnvelope,
                     ErrorCallback onError) override;
    void Reset() override;

private:
    void Answer(std::function<void()> answer);

    Engine::MainThreadDelivery delivery_;
    std::vector<std::string> calls_;
    std::optional<EnvelopeConfiguration> lastConfiguration_;
    std::optional<HashedEmailIdentifier> lastIdentifier_;
    std::string initError_;
    std::string envelope_ = "scripted-envelope";
    std::string envelopeError_;
    bool hold_ = false;
    std::vector<std::function<void()>> held_;
};

}  // namespace Platform::IdentityEnvelope
