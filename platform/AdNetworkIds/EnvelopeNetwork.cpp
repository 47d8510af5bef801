/*
 * Passes each envelope on to IdentifierRecord and stores none itself; the one state held here is
 * the test-mode flag, which Reset turns off without touching the record.
 */
#include "platform/AdNetworkIds/EnvelopeNetwork.h"

#include "platform/AdNetworkIds/IdentifierRecord.h"

namespace Platform::AdNetworkIds {
namespace {

bool testMode = false;

}  // namespace

void EnvelopeNetwork::SetIdentityEnvelope(const std::string& envelope) {
    IdentifierRecord::Add({SDK, "SetIdentityEnvelope", "envelope", envelope});
}

void EnvelopeNetwork::SetTestMode(bool on) { testMode = on; }

bool EnvelopeNetwork::IsTestMode() { return testMode; }

void EnvelopeNetwork::Reset() { testMode = false; }

}  // namespace Platform::AdNetworkIds
