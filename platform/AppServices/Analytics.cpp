#include "platform/AppServices/Analytics.h"

#include <fstream>

#include "engine/core/Application.h"
#include "engine/crypto/Digest.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Platform::AppServices {
namespace {

void Append(Engine::Json record) {
    const std::filesystem::path file = Analytics::LogFile();
    if (file.empty()) return;
    record["time"] = Engine::Time::UtcNow().ToIsoString() + "Z";
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out << record.dump(-1, ' ', false, Engine::Json::error_handler_t::replace) << '\n';
    if (!out) {
        static bool reported = false;
        if (!reported) Engine::Log::Warning("Analytics: {} cannot be written; events are dropped", file.string());
        reported = true;
    }
}

}  // namespace

void Analytics::LogEvent(const std::string& name) { LogEvent(name, {}); }

void Analytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Engine::Json params = Engine::Json::object();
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

std::filesystem::path Analytics::LogFile() {
    const std::filesystem::path& data = Engine::Application::PersistentDataPath();
    return data.empty() ? std::filesystem::path{} : data / LogFileName;
}

}  // namespace Platform::AppServices
