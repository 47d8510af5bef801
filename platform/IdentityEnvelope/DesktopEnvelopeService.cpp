/*
 * Makes envelopes locally from a digest and delivers each answer through delivery_, never inside
 * the call. Initialize stores the configuration id that GetEnvelope later requires.
 */
#include "platform/IdentityEnvelope/DesktopEnvelopeService.h"

#include "engine/crypto/Digest.h"
#include "engine/log/Log.h"

namespace Platform::IdentityEnvelope {
namespace {

// True for empty text too, as nothing is found there either.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos; }

}  // namespace

std::string DesktopEnvelopeService::EnvelopeFor(const std::string& configId, const HashedEmailIdentifier& identifier) {
    // The separators keep field boundaries in the digest: "a" with "bc" differs from "ab" with
    // "c".
    const auto digest =
        Engine::Digest::Sha256Hex(configId + "|" + identifier.sha256 + "|" + identifier.sha1 + "|" + identifier.md5);
    return std::string(ENVELOPE_PREFIX) + digest.ValueOr(std::string(64, '0'));
}

void DesktopEnvelopeService::Initialize(const EnvelopeConfiguration& configuration, SuccessCallback onSuccess,
                                        ErrorCallback onError) {
    if (IsBlank(configuration.configId)) {
        Engine::Log::Warning("[IdentityEnvelope] initialisation without a configuration id");
        delivery_.Post([onError] {
            if (onError) onError("no configuration id");
        });
        return;
    }
    const std::string configId = configuration.configId;
    delivery_.Post([this, configId, onSuccess] {
        // Set on delivery, not in the call: GetEnvelope called straight after a first Initialize
        // still answers with an error. It is set before onSuccess, so that callback can request an
        // envelope at once.
        configId_ = configId;
        if (onSuccess) onSuccess();
    });
}

void DesktopEnvelopeService::GetEnvelope(const HashedEmailIdentifier& identifier, EnvelopeCallback onEnvelope,
                                         ErrorCallback onError) {
    if (!configId_) {
        delivery_.Post([onError] {
            if (onError) onError("the SDK is not initialised");
        });
        return;
    }
    if (identifier.sha256.empty() || identifier.sha1.empty() || identifier.md5.empty()) {
        delivery_.Post([onError] {
            if (onError) onError("the hashed e-mail identifier is incomplete");
        });
        return;
    }
    // Made now, so a later Initialize with another id doesn't change an answer already posted.
    const std::string envelope = EnvelopeFor(*configId_, identifier);
    delivery_.Post([onEnvelope, envelope] {
        if (onEnvelope) onEnvelope(envelope);
    });
}

void DesktopEnvelopeService::Reset() {
    // Drops a pending initialisation too, which would otherwise set configId_ again after the
    // reset. The consent value is kept.
    delivery_.Renew();
    configId_.reset();
}

}  // namespace Platform::IdentityEnvelope
