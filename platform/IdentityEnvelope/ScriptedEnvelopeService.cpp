/*
 * Records each call, then picks the scripted error if one is set, or else the success. Both go
 * through Answer, which either queues them for delivery or keeps them in held_ until Release.
 */
#include "platform/IdentityEnvelope/ScriptedEnvelopeService.h"

namespace Platform::IdentityEnvelope {

void ScriptedEnvelopeService::Answer(std::function<void()> answer) {
    if (hold_) held_.push_back(std::move(answer));
    else delivery_.Post(std::move(answer));
}

void ScriptedEnvelopeService::Release() {
    std::vector<std::function<void()>> answers;
    // Empties held_ before delivery and keeps the order asked. The hold itself stays on, so later
    // answers wait for another Release.
    answers.swap(held_);
    for (auto& answer : answers) delivery_.Post(std::move(answer));
}

void ScriptedEnvelopeService::SetHasConsentForNoLegislation(bool consent) {
    calls_.push_back(consent ? "consent:true" : "consent:false");
}

void ScriptedEnvelopeService::Initialize(const EnvelopeConfiguration& configuration, SuccessCallback onSuccess,
                                         ErrorCallback onError) {
    calls_.push_back("initialize");
    lastConfiguration_ = configuration;
    if (initError_.empty())
        Answer([onSuccess] {
            if (onSuccess) onSuccess();
        });
    else
        Answer([onError, error = initError_] {
            if (onError) onError(error);
        });
}

void ScriptedEnvelopeService::GetEnvelope(const HashedEmailIdentifier& identifier, EnvelopeCallback onEnvelope,
                                          ErrorCallback onError) {
    calls_.push_back("envelope");
    lastIdentifier_ = identifier;
    // No initialisation is required here, unlike the desktop service.
    if (envelopeError_.empty())
        Answer([onEnvelope, envelope = envelope_] {
            if (onEnvelope) onEnvelope(envelope);
        });
    else
        Answer([onError, error = envelopeError_] {
            if (onError) onError(error);
        });
}

void ScriptedEnvelopeService::Reset() {
    calls_.push_back("reset");
    // Held answers haven't reached delivery_ yet, so Renew alone would leave them for a later
    // Release. The scripted answers, the hold and the call list remain.
    held_.clear();
    delivery_.Renew();
}

}  // namespace Platform::IdentityEnvelope
