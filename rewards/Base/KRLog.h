#pragma once

#include <string>

namespace Engine {
class Object;
}

namespace Kindral::Utils {

// The add-on's logger: lines "{date}-{tag}- {message}" to the engine log, the date in the short
// form "M/d/yyyy" of the local clock. Callers never pass credentials, tokens or identifiers in
// the clear. The engine log keeps no context object, so context is accepted and not written.
class KRLog {
public:
    static std::string Format(const std::string& message, const std::string& tag);
    static void Log(const std::string& message, const std::string& tag, const Engine::Object* context = nullptr);
    static void Warning(const std::string& message, const std::string& tag, const Engine::Object* context = nullptr);
    static void Error(const std::string& message, const std::string& tag, const Engine::Object* context = nullptr);
    // Log with the tag "-Report-". The desktop log has no stack traces to trim.
    static void Report(const std::string& message, const Engine::Object* context = nullptr);
};

}  // namespace Kindral::Utils
