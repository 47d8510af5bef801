/*
 * Collects the calls in one process-wide list that grows until Clear. The log line is written
 * before the call is moved into the list, since its fields are read there.
 */
#include "platform/AdNetworkIds/IdentifierRecord.h"

#include "engine/log/Log.h"

namespace Platform::AdNetworkIds {
namespace {

std::vector<HandedIdentifier>& Calls() {
    static std::vector<HandedIdentifier> calls;
    return calls;
}

}  // namespace

void IdentifierRecord::Add(HandedIdentifier call) {
    Engine::Log::Info("[AdNetworkIds] {}: {} {} ({})", call.sdk, call.call, call.source,
                      call.value.empty() ? "cleared" : "set");
    Calls().push_back(std::move(call));
}

const std::vector<HandedIdentifier>& IdentifierRecord::All() { return Calls(); }

// Searches from the newest call back, so the first match decides: after "x" and then an empty
// value for one source, the answer is none, not "x".
std::optional<std::string> IdentifierRecord::Held(const std::string& sdk, const std::string& source) {
    const auto& calls = Calls();
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->sdk == sdk && it->source == source) return it->value.empty() ? std::nullopt : std::optional(it->value);
    return std::nullopt;
}

void IdentifierRecord::Clear() { Calls().clear(); }

}  // namespace Platform::AdNetworkIds
