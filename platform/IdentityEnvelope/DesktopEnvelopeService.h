#pragma once

#include <optional>
#include <string>

#include "engine/core/MainThreadDelivery.h"
#include "platform/IdentityEnvelope/IEnvelopeService.h"

namespace Platform::IdentityEnvelope {

// The identity-envelope SDK on the desktop: initialisation succeeds on the next frame for any
// configuration id that is not blank; an envelope request, once initialised, answers on the next
// frame with an envelope made from the configuration id and the three hashes (the same inputs
// give the same envelope), or an error when a hash is empty. Nothing leaves the machine.
class DesktopEnvelopeService final : public IEnvelopeService {
public:
    static constexpr const char* ENVELOPE_PREFIX = "Ae";

    // The envelope this service makes for the inputs.
    static std::string EnvelopeFor(const std::string& configId, const HashedEmailIdentifier& identifier);

    void SetHasConsentForNoLegislation(bool consent) override { consentNoLegislation_ = consent; }
    void Initialize(const EnvelopeConfiguration& configuration, SuccessCallback onSuccess,
                    ErrorCallback onError) override;
    void GetEnvelope(const HashedEmailIdentifier& identifier, EnvelopeCallback onEnvelope,
                     ErrorCallback onError) override;
    void Reset() override;

    std::optional<bool> ConsentForNoLegislation() const { return consentNoLegislation_; }

private:
    Engine::MainThreadDelivery delivery_;
    std::optional<std::string> configId_;
    std::optional<bool> consentNoLegislation_;
};

}  // namespace Platform::IdentityEnvelope
