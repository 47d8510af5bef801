/*
 * Turns JSON text into a ServerResponseData, reading each field on its own so that a wrong type
 * costs only that field.
 */
#include "kit/VPN_Checker/ServerResponseData.h"

#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace OvKit::VpnChecker {
namespace {

bool Flag(const Engine::Json& object, const char* name) {
    const auto it = object.find(name);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

std::optional<ServerResponseData> ServerResponseData::FromJson(std::string_view json) {
    // The false turns parse exceptions off: broken text gives a discarded value, which then fails
    // the object test.
    const Engine::Json object = Engine::Json::parse(json, nullptr, false);
    if (!object.is_object()) {
        Engine::Log::Warning("VpnCheck: the sanity check's answer is not a JSON object; it is not used");
        return std::nullopt;
    }
    ServerResponseData data;
    data.isValidUser = Flag(object, "isValidUser");
    data.isFromAllowedCountry = Flag(object, "isFromAllowedCountry");
    data.isUsingVpn = Flag(object, "isUsingVpn");
    if (const auto it = object.find("fraudScore"); it != object.end()) {
        // Taken without dump, which would keep the quotes: the text "75" and the number 75 both
        // end up as 75.
        if (it->is_string())
            data.fraudScore = it->get<std::string>();
        else if (it->is_number() || it->is_boolean())
            data.fraudScore = it->dump();
    }
    return data;
}

}  // namespace OvKit::VpnChecker
