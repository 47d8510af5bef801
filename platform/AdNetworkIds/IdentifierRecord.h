#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Platform::AdNetworkIds {

// One call by which an ad SDK was handed a publisher-provided identifier (or had it cleared: an
// empty value), as the stand-ins record it.
struct HandedIdentifier {
    // "mediation", "envelope-network", "unified-ids-network" or "external-ids-network".
    std::string sdk;
    std::string call;
    // The identifier's source or parameter name.
    std::string source;
    // A secret (a token or an envelope): kept in memory for tests, never logged.
    std::string value;
};

// What the ad SDK stand-ins were handed, in order, for the process. The log line of each call
// names the SDK, the call and the source, never the value. Main thread only.
class IdentifierRecord {
public:
    static void Add(HandedIdentifier call);
    static const std::vector<HandedIdentifier>& All();
    // The value the SDK holds now for the source: the last call's value; none when it was never
    // handed one or the last call cleared it.
    static std::optional<std::string> Held(const std::string& sdk, const std::string& source);
    static void Clear();
};

}  // namespace Platform::AdNetworkIds
