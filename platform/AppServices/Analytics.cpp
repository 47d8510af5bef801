/*
 * Turns each analytics call into a JSON object with a "kind" and passes it to AnalyticsLog under
 * this SDK's sink name. AnalyticsLog adds the time and does the writing. User ids are digested
 * before they get that far.
 */
#include "platform/AppServices/Analytics.h"

#include "engine/crypto/Digest.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace Platform::AppServices {
namespace {

void Append(Engine::Json record) { AnalyticsLog::Append(Analytics::SinkName, std::move(record)); }

}  // namespace

void Analytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void Analytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Engine::Json params = Engine::Json::object();
    // The visit keeps each value's own JSON type: the integer 5 is written as 5 and the text "5"
    // as "5". When a name is repeated, the last value wins.
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    Append({{"kind", "event"}, {"name", name}, {"parameters", std::move(params)}});
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    Append({{"kind", "user_property"}, {"name", name}, {"value", value}});
}

void Analytics::SetUserId(const std::string& id) {
    const auto digest = Engine::Digest::Sha256Hex(id);
    if (!digest) {
        Engine::Log::Warning("Analytics: the user id could not be digested ({}); it is not kept", digest.Error());
        return;
    }
    Append({{"kind", "user_id"}, {"sha256", digest.Value()}});
}

std::filesystem::path Analytics::LogFile() { return AnalyticsLog::File(); }

}  // namespace Platform::AppServices
