#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "platform/AnalyticsLog/AnalyticsLog.h"

namespace Platform::AppServices {

// One named event parameter.
struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

// The SDK's analytics. The desktop SDK appends what it would send to the shared analytics log
// (AnalyticsLog), tagged "sink": "app_services", one object a line: {"kind": "event", "name",
// "parameters"}, {"kind": "user_property", "name", "value"} or {"kind": "user_id", "sha256"}.
// Without a data folder nothing is kept. Main thread only.
class Analytics {
public:
    static constexpr const char* LogFileName = AnalyticsLog::FileName;
    static constexpr const char* SinkName = "app_services";

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    static void SetUserProperty(const std::string& name, const std::string& value);
    // An identifier: only its SHA-256 digest is kept.
    static void SetUserId(const std::string& id);

    // Empty without a data folder.
    static std::filesystem::path LogFile();
};

}  // namespace Platform::AppServices
