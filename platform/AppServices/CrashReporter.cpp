/*
 * Appends crash reports as JSON lines, both for direct Record calls and from a terminate handler.
 * Calls made while an engine exists refresh a remembered log path, which the handler uses because
 * it may run without one. Both paths write through Append, whose mutex keeps their lines from
 * mixing.
 */
#include "platform/AppServices/CrashReporter.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Runtime.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/time/Clocks.h"

namespace Platform::AppServices {
namespace {

std::atomic<bool> reportFatal{false};
std::terminate_handler previousHandler = nullptr;
std::once_flag installed;
std::mutex fileMutex;
// Kept from the last call made with an engine, so the terminate handler needs none.
std::filesystem::path lastLogFile;

std::filesystem::path CurrentLogFile() {
    if (Engine::Runtime::TryCurrent()) {
        const std::filesystem::path& data = Engine::Application::PersistentDataPath();
        lastLogFile = data.empty() ? std::filesystem::path{} : data / CrashReporter::LogFileName;
    }
    return lastLogFile;
}

bool Append(const std::filesystem::path& file, const std::string& reason, bool fatal) {
    if (file.empty()) return false;
    const Engine::Json record = {
        {"time", Engine::SystemWallClock().UtcNow().ToIsoString() + "Z"}, {"fatal", fatal}, {"reason", reason}};
    const std::string line = record.dump(-1, ' ', false, Engine::Json::error_handler_t::replace) + "\n";
    std::lock_guard lock(fileMutex);
    std::FILE* out = std::fopen(file.c_str(), "ab");
    if (!out) return false;
    const bool written = std::fwrite(line.data(), 1, line.size(), out) == line.size();
    // fclose comes first so that the file is closed even after a short write. It also flushes the
    // buffer, so a write error may show up only here.
    return std::fclose(out) == 0 && written;
}

[[noreturn]] void OnTerminate() {
    if (reportFatal) {
        std::string reason = "terminated without an exception";
        // Null when std::terminate was called with no exception in flight; the default reason then
        // stands. Rethrowing is the way to get at the exception's type and text.
        if (std::exception_ptr current = std::current_exception()) {
            try {
                std::rethrow_exception(current);
            } catch (const std::exception& e) {
                reason = std::string("uncaught exception: ") + e.what();
            } catch (...) {
                reason = "uncaught exception of an unknown type";
            }
        }
        Append(lastLogFile, reason, true);
    }
    // A terminate handler must not return, so abort follows in case the previous one does.
    if (previousHandler) previousHandler();
    std::abort();
}

}  // namespace

void CrashReporter::SetReportUncaughtExceptionsAsFatal(bool enabled) {
    // Called for its side effect: it stores the path the handler will need.
    CurrentLogFile();
    // Installed once only: a second set_terminate would return OnTerminate itself as the previous
    // handler, and it would then call itself without end. Switching reporting off leaves the
    // handler in place, and it just passes control on.
    std::call_once(installed, [] { previousHandler = std::set_terminate(OnTerminate); });
    reportFatal = enabled;
}

bool CrashReporter::ReportUncaughtExceptionsAsFatal() { return reportFatal; }

bool CrashReporter::Record(const std::string& reason, bool fatal) {
    const std::filesystem::path file = CurrentLogFile();
    if (Append(file, reason, fatal)) return true;
    Engine::Log::Warning("Crash reporting: the report could not be written{}", file.empty() ? " (no data folder)" : "");
    return false;
}

std::filesystem::path CrashReporter::LogFile() { return CurrentLogFile(); }

}  // namespace Platform::AppServices
