/*
 * Records each parameter first and then forwards it through the connected function, if there is
 * one. Parameters set before Connect are not replayed to the new connection; they stay in the
 * record only. A later Connect replaces the earlier function.
 */
#include "platform/AdNetworkIds/MediationExtras.h"

#include "platform/AdNetworkIds/IdentifierRecord.h"

namespace Platform::AdNetworkIds {
namespace {

std::function<void(const std::string&, const std::string&)>& Connection() {
    static std::function<void(const std::string&, const std::string&)> connection;
    return connection;
}

}  // namespace

void MediationExtras::SetExtraParameter(const std::string& name, const std::string& value) {
    IdentifierRecord::Add({SDK, "SetExtraParameter", name, value});
    if (Connection()) Connection()(name, value);
}

void MediationExtras::Connect(std::function<void(const std::string&, const std::string&)> setExtraParameter) {
    Connection() = std::move(setExtraParameter);
}

}  // namespace Platform::AdNetworkIds
