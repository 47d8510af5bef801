/*
 * Registers a sink with the engine log for the object's lifetime and searches the lines gathered
 * so far.
 */
#include "tests/support/LogCapture.h"

namespace Testing {

LogCapture::LogCapture() {
    sink_ = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
        // Copies the text, since a view does not own it.
        lines_.emplace_back(level, std::string(line));
    });
}

// The sink captures this, so it must not outlast the object.
LogCapture::~LogCapture() { Engine::Log::RemoveSink(sink_); }

bool LogCapture::Contains(const std::string& text) const { return Count(text) > 0; }

// Counts lines, not occurrences: a line holding the text twice adds 1.
int LogCapture::Count(const std::string& text) const {
    int n = 0;
    for (const auto& [level, line] : lines_)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

std::string LogCapture::All() const {
    std::string all;
    for (const auto& [level, line] : lines_) all += line + "\n";
    return all;
}

}  // namespace Testing
