/*
 * Stamps a record with its sink and the UTC time and appends it to the log as one line. The file
 * is opened and closed on every call, so no handle is held between events.
 */
#include "platform/AnalyticsLog/AnalyticsLog.h"

#include <fstream>

#include "engine/core/Application.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace Platform {

void AnalyticsLog::Append(std::string_view sink, Engine::Json record) {
    const std::filesystem::path file = File();
    if (file.empty()) return;
    record["sink"] = sink;
    record["time"] = Engine::Time::UtcNow().ToIsoString() + "Z";
    std::ofstream out(file, std::ios::binary | std::ios::app);
    // Indent -1 keeps the object on one line, and invalid UTF-8 is replaced because the default
    // handler would throw.
    out << record.dump(-1, ' ', false, Engine::Json::error_handler_t::replace) << '\n';
    if (!out) {
        static bool reported = false;
        if (!reported) Engine::Log::Warning("Analytics: {} cannot be written; events are dropped", file.string());
        reported = true;
    }
}

std::filesystem::path AnalyticsLog::File() {
    const std::filesystem::path& data = Engine::Application::PersistentDataPath();
    return data.empty() ? std::filesystem::path{} : data / FileName;
}

}  // namespace Platform
