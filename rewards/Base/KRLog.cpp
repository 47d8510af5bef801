/*
 * Builds one text line from the local date, a tag and the message, and sends it to the engine log
 * at the level of the method called.
 */
#include "rewards/Base/KRLog.h"

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "engine/time/Time.h"
#include "rewards/Base/KR_LogTags.h"

namespace Kindral::Utils {

std::string KRLog::Format(const std::string& message, const std::string& tag) {
    const Engine::DateTime today = Engine::Time::LocalNow();
    // Month and day are not padded: the fifth of March starts with 3/5, not 03/05.
    const std::string date = fmt::format("{}/{}/{}", today.Month(), today.Day(), today.Year());
    // Tags that carry their own dashes come out doubled, as in "--Report-- message".
    return fmt::format("{0}-{1}- {2}", date, tag, message);
}

void KRLog::Log(const std::string& message, const std::string& tag, const Engine::Object*) {
    Engine::Log::Info(Format(message, tag));
}

void KRLog::Warning(const std::string& message, const std::string& tag, const Engine::Object*) {
    Engine::Log::Warning(Format(message, tag));
}

void KRLog::Error(const std::string& message, const std::string& tag, const Engine::Object*) {
    Engine::Log::Error(Format(message, tag));
}

void KRLog::Report(const std::string& message, const Engine::Object* context) { Log(message, KR_LogTags::ReportLog, context); }

}  // namespace Kindral::Utils
