/*
 * Two loggers with opposite effect: the editor logger forwards its text to the engine log, while
 * the facade drops what it is given. The debug level is a remembered flag that filters neither of
 * them.
 */
#include "kit/OvUtils/Logger/OvLogger.h"

#include "engine/log/Log.h"

namespace OvKit {
namespace {
bool debugLevel = false;
}

void OvEditorLogger::Log(const std::string& message) { Engine::Log::Info(message); }
void OvEditorLogger::LogError(const std::string& error) { Engine::Log::Error(error); }

IOvLogger& OvLogger::Logger() {
    static OvEditorLogger logger;
    return logger;
}

void OvLogger::Log(const std::string&, bool, bool) { (void)Logger(); }
void OvLogger::LogError(const std::string&, bool, bool) { (void)Logger(); }
void OvLogger::SetLogLevel(bool isDebug) { debugLevel = isDebug; }
bool OvLogger::IsDebugLogLevel() { return debugLevel; }

}  // namespace OvKit
