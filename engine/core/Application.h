#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

// What the program knows about itself and its host.
struct ApplicationInfo {
    std::string identifier = "com.ricolith.game";  // the package id
    std::string version = RICOLITH_VERSION;
    std::string productName = "Ricolith";
    std::string systemLanguage;  // empty: taken from the environment (LANG)
};

class Application {
public:
    static const std::string& Identifier();
    static const std::string& Version();
    static const std::string& ProductName();
    // The folder where preferences and logs live.
    static const std::filesystem::path& PersistentDataPath();
    // English language name ("English", "German", ...) of the system language.
    static std::string SystemLanguage();
    static bool IsFocused();
    static bool IsPaused();
    static bool IsHeadless();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    // Asks the loop to end after the current frame; the program exits with at least exitCode.
    static void Quit(int exitCode = 0);
    // An http, https or mailto address is recorded and handed to the runtime's URL opener, if it
    // has one; any other is refused with a log line.
    static void OpenURL(const std::string& url);
    // Every address OpenURL took, in order.
    static const std::vector<std::string>& OpenedUrls();
};

// Whether OpenURL takes the address: "http://" or "https://" (any case) and a host, or "mailto:"
// and an address, with no control character or space anywhere.
bool IsOpenableUrl(const std::string& url);

// Maps a POSIX locale name ("de_DE.UTF-8") to an English language name ("German");
// "Unknown" when it is not one the engine knows.
std::string LanguageNameFromLocale(const std::string& locale);

}  // namespace Engine
