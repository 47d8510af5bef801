/*
 * Keeps the last custom data map and a call count in process-wide statics, so both outlive any
 * caller. CustomData hands out a reference to the live map, whose contents change with the next
 * SetCustomData or Reset.
 */
#include "platform/FirstPartyData/FirstPartyDataPlugin.h"

#include "engine/log/Log.h"

namespace Platform::FirstPartyData {
namespace {

std::map<std::string, std::string>& Data() {
    static std::map<std::string, std::string> data;
    return data;
}
int calls = 0;

}  // namespace

void FirstPartyDataPlugin::SetCustomData(const std::map<std::string, std::string>& data) {
    Data() = data;
    ++calls;
    Engine::Log::Info("First-party data: {} custom entries", data.size());
}

const std::map<std::string, std::string>& FirstPartyDataPlugin::CustomData() { return Data(); }
int FirstPartyDataPlugin::Calls() { return calls; }

void FirstPartyDataPlugin::Reset() {
    Data().clear();
    calls = 0;
}

}  // namespace Platform::FirstPartyData
