#pragma once

#include <filesystem>
#include <string_view>

#include "engine/json/Json.h"

namespace Platform {

// The desktop SDKs' local analytics log: what each analytics SDK would send, one JSON object a
// line in the data folder, so that standard tools (grep, jq) read it. Every line carries "sink",
// the SDK that wrote it ("app_services", "game_analytics"), and "time", UTC in ISO 8601. Without
// a data folder nothing is kept. No identifier goes in in the clear: callers digest them.
// Main thread only.
class AnalyticsLog {
public:
    static constexpr const char* FileName = "analytics-events.jsonl";

    // Adds "sink" and "time" to the record and appends it as one line. A file that cannot be
    // written is reported once; its records are dropped.
    static void Append(std::string_view sink, Engine::Json record);
    // Empty without a data folder.
    static std::filesystem::path File();
};

}  // namespace Platform
