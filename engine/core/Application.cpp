/*
 * Answers questions about the running program and passes requests on to it, keeping no settings of
 * its own. The static methods reach the current Runtime on each call, so they need one to be
 * current. OpenURL lets an address through only if IsOpenableUrl accepts it, and SystemLanguage
 * turns a locale into a name with LanguageNameFromLocale; those two helpers depend on their
 * argument alone.
 */
#include "engine/core/Application.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

#include "engine/core/IUrlOpener.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"

namespace Engine {
namespace {
const ApplicationInfo& Info() { return Runtime::Current().Options().application; }
}  // namespace

const std::string& Application::Identifier() { return Info().identifier; }
const std::string& Application::Version() { return Info().version; }
const std::string& Application::ProductName() { return Info().productName; }
const std::filesystem::path& Application::PersistentDataPath() { return Runtime::Current().Options().dataDir; }

// A configured name is returned as it stands, not mapped. Otherwise the first variable that is set
// and not empty decides, even if its locale is not known: LC_ALL=xx with LANG=de_DE gives
// "Unknown", not "German".
std::string Application::SystemLanguage() {
    if (!Info().systemLanguage.empty()) return Info().systemLanguage;
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) return LanguageNameFromLocale(value);
    }
    return "English";
}

bool Application::IsFocused() { return Runtime::Current().IsFocused(); }
bool Application::IsPaused() { return Runtime::Current().IsPaused(); }
bool Application::IsHeadless() { return Runtime::Current().Options().headless; }
int Application::TargetFrameRate() { return Runtime::Current().TargetFrameRate(); }
void Application::SetTargetFrameRate(int fps) { Runtime::Current().SetTargetFrameRate(fps); }
void Application::Quit(int exitCode) { Runtime::Current().RequestQuit(exitCode); }

void Application::OpenURL(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        // The address itself stays out of the log: it may carry identifiers.
        Log::Warning("Open URL refused: only http, https and mailto addresses are opened");
        return;
    }
    Runtime& runtime = Runtime::Current();
    // Recorded before the opener runs, so the address is listed even when there is no opener or it
    // throws.
    runtime.OpenedUrls().push_back(url);
    Log::Info("Open URL requested");
    if (IUrlOpener* opener = runtime.Options().urlOpener) opener->Open(url);
}

bool IsOpenableUrl(const std::string& url) {
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    std::string scheme;
    for (char c : url.substr(0, url.find(':'))) scheme += lower(c);
    const std::string rest = url.substr(scheme.size());
    if (scheme == "mailto") {
        // An address right after the colon, never an option or a path.
        if (rest.size() < 2 || rest[1] == '-' || rest[1] == '/' || rest[1] == '?') return false;
    } else {
        if (scheme != "http" && scheme != "https") return false;
        if (rest.rfind("://", 0) != 0 || rest.size() == 3 || rest[3] == '/') return false;
    }
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Unsigned, so that UTF-8 bytes from 0x80 up pass; as negative chars they would compare
        // below 0x20 and be refused.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7F;
    });
}

const std::vector<std::string>& Application::OpenedUrls() { return Runtime::Current().OpenedUrls(); }

std::string LanguageNameFromLocale(const std::string& locale) {
    static const std::map<std::string, std::string> names = {
        {"en", "English"},   {"de", "German"},     {"fr", "French"},    {"es", "Spanish"},  {"it", "Italian"},
        {"pt", "Portuguese"}, {"ru", "Russian"},    {"uk", "Ukrainian"}, {"pl", "Polish"},   {"nl", "Dutch"},
        {"tr", "Turkish"},   {"ja", "Japanese"},   {"ko", "Korean"},    {"zh", "Chinese"},  {"ar", "Arabic"},
        {"cs", "Czech"},     {"sv", "Swedish"},    {"da", "Danish"},    {"fi", "Finnish"},  {"no", "Norwegian"},
        {"nb", "Norwegian"}, {"el", "Greek"},      {"hu", "Hungarian"}, {"ro", "Romanian"}, {"id", "Indonesian"},
        {"th", "Thai"},      {"vi", "Vietnamese"}, {"he", "Hebrew"},    {"hi", "Hindi"},    {"bg", "Bulgarian"},
    };
    if (locale == "C" || locale == "POSIX") return "English";
    // Cuts at the first separator: "pt_BR.UTF-8" and "pt-BR" both give "pt". Case counts, so "DE"
    // is not found.
    const std::string code = locale.substr(0, locale.find_first_of("_.@-"));
    auto it = names.find(code);
    return it != names.end() ? it->second : "Unknown";
}

}  // namespace Engine
