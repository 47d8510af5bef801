#pragma once

#include <filesystem>
#include <string>

namespace Platform::AppServices {

// The SDK's crash reporting. The desktop SDK keeps its reports in a JSON-lines file in the data
// folder, one {"time", "fatal", "reason"} object a line. Main thread only, except the report of
// an uncaught exception, which is written from wherever std::terminate runs.
class CrashReporter {
public:
    static constexpr const char* LogFileName = "crash-log.jsonl";

    // While on, an exception that nothing caught is recorded as fatal before the process ends.
    static void SetReportUncaughtExceptionsAsFatal(bool enabled);
    static bool ReportUncaughtExceptionsAsFatal();

    // Appends one report; false (logged) when there is no data folder or it cannot be written.
    static bool Record(const std::string& reason, bool fatal);
    // Empty without a data folder.
    static std::filesystem::path LogFile();
};

}  // namespace Platform::AppServices
