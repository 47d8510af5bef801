#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The engine log: standard error and, once a file is opened, a log file in the data folder.
// Never pass a secret, token or identifier in the clear; see Log::Redact.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <class... Args>
    static void Info(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> f, Args&&... args) {
        Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
    }

    // Appends to the file from now on; returns false (and keeps logging to stderr) on failure.
    static bool OpenFile(const std::filesystem::path& file);
    static void CloseFile();
    // Standard error on or off (tests keep it quiet); sinks and the file are not affected.
    static void SetConsole(bool enabled);
    // Extra receivers of every line (tests capture the log with one). Returns an id for removal.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);

    // A short, stable stand-in for a secret or identifier: "<redacted:N chars>".
    static std::string Redact(std::string_view secret);
};

}  // namespace Engine
