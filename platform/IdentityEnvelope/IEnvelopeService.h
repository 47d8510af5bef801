#pragma once

#include <functional>
#include <string>

#include "platform/IdentityEnvelope/EnvelopeRecords.h"

namespace Platform::IdentityEnvelope {

// What the identity-envelope SDK does behind its manager (EnvelopeManager): the desktop service,
// or a scripted double in tests. Main thread only. Every callback arrives on the main thread at
// the start of a later frame, exactly one per call, and never after the service is gone.
class IEnvelopeService {
public:
    using SuccessCallback = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string& message)>;
    using EnvelopeCallback = std::function<void(const std::string& envelope)>;

    virtual ~IEnvelopeService() = default;

    // Consent where no privacy legislation applies.
    virtual void SetHasConsentForNoLegislation(bool consent) = 0;
    virtual void Initialize(const EnvelopeConfiguration& configuration, SuccessCallback onSuccess,
                            ErrorCallback onError) = 0;
    // Needs a finished initialisation; otherwise the error callback says so.
    virtual void GetEnvelope(const HashedEmailIdentifier& identifier, EnvelopeCallback onEnvelope,
                             ErrorCallback onError) = 0;
    // Forgets the initialisation; answers still on their way are dropped.
    virtual void Reset() = 0;
};

}  // namespace Platform::IdentityEnvelope
