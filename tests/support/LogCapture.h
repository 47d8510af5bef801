#pragma once

#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace Testing {

// Collects every engine log line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::pair<Engine::LogLevel, std::string>>& Lines() const { return lines_; }
    bool Contains(const std::string& text) const;
    int Count(const std::string& text) const;
    // Every line joined, for assertions that no secret appears anywhere.
    std::string All() const;

private:
    int sink_ = 0;
    std::vector<std::pair<Engine::LogLevel, std::string>> lines_;
};

}  // namespace Testing
