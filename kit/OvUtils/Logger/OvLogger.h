#pragma once

#include <memory>
#include <string>

namespace OvKit {

class IOvLogger {
public:
    virtual ~IOvLogger() = default;
    virtual void Log(const std::string& message) = 0;
    virtual void LogError(const std::string& error) = 0;
};

// Writes to the engine log.
class OvEditorLogger final : public IOvLogger {
public:
    void Log(const std::string& message) override;
    void LogError(const std::string& error) override;
};

// The kit's logging facade. It accepts every message and writes nothing: kit modules pass request
// addresses, identifiers and user data through it, and none of that may reach a log.
class OvLogger {
public:
    static void Log(const std::string& msg, bool isSensitiveData = false, bool isForced = false);
    static void LogError(const std::string& msg, bool isSensitiveData = false, bool isForced = false);
    // Stack-trace detail of the engine log per message kind; the desktop log has none, so this
    // only records the choice.
    static void SetLogLevel(bool isDebug);
    static bool IsDebugLogLevel();

private:
    static IOvLogger& Logger();
};

}  // namespace OvKit
