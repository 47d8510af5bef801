/*
 * Turns the command line into options or one error message, and supplies the usage text and the
 * default data folder. ParseAppOptions walks the arguments once from left to right, and a repeated
 * option overwrites its earlier value. It stops at the first bad argument, so the options filled
 * so far come back along with the error and a caller needs to test the error first. The default
 * data folder is filled in after the loop, when no folder was given.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cstdlib>

namespace Ricolith {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // The whole text has to be a number: "12x" stops at the x, so r.ptr falls short of the end and
    // the result is false. Empty text, a leading plus sign and a value too big for T fail as well.
    // With an unsigned T, as for the seed, "-1" is refused too.
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc{} && r.ptr == text.data() + text.size();
}

}  // namespace

std::string AppUsage() {
    return "Usage: ricolith [options]\n"
           "  --headless         run without a window or sound; frames step at 1/60 s as fast as possible\n"
           "  --frames N         quit cleanly after N frames\n"
           "  --data-dir DIR     where preferences and logs live (default: the user's data folder)\n"
           "  --seed N           seed of the random generator\n"
           "  --device NAME      act as a device profile: desktop, phone, notch, tall, small, tablet\n"
           "  --screenshot FILE  write the frame given by --frames (default 1) to a PNG file\n"
           "  --remote-config-url URL  fetch remote configuration from this address\n"
           "  --help             show this text\n";
}

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset; otherwise the path would be just
    // "ricolith", relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "ricolith";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "ricolith";
    return std::filesystem::current_path() / "ricolith-data";
}

ParseResult ParseAppOptions(const std::vector<std::string>& args) {
    ParseResult result;
    AppOptions& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps i onto the next argument, so the loop does not read the value as an option. The
        // value is not checked for dashes: "--device --headless" takes "--headless" as the device
        // name. Null means the arguments ran out and the error is already set.
        auto value = [&](const char* flag) -> const std::string* {
            if (i + 1 >= args.size()) {
                result.error = std::string(flag) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            if (!v) return result;
            std::int64_t n = 0;
            if (!ParseNumber(*v, n) || n < 0) {
                result.error = "--frames needs a whole number of frames, not '" + *v + "'";
                return result;
            }
            o.frames = n;
        } else if (a == "--data-dir") {
            const std::string* v = value("--data-dir");
            if (!v) return result;
            if (v->empty()) {
                result.error = "--data-dir needs a folder";
                return result;
            }
            o.dataDir = *v;
        } else if (a == "--seed") {
            const std::string* v = value("--seed");
            if (!v) return result;
            if (!ParseNumber(*v, o.seed)) {
                result.error = "--seed needs a whole number, not '" + *v + "'";
                return result;
            }
            o.seedGiven = true;
        } else if (a == "--device") {
            const std::string* v = value("--device");
            if (!v) return result;
            o.device = *v;
        } else if (a == "--remote-config-url") {
            const std::string* v = value("--remote-config-url");
            if (!v) return result;
            if (v->rfind("http://", 0) != 0 && v->rfind("https://", 0) != 0) {
                result.error = "--remote-config-url needs an http or https address";
                return result;
            }
            o.remoteConfigUrl = *v;
        } else if (a == "--screenshot") {
            const std::string* v = value("--screenshot");
            if (!v) return result;
            if (v->empty()) {
                result.error = "--screenshot needs a file name";
                return result;
            }
            o.screenshot = *v;
        } else {
            result.error = "unknown option '" + a + "'";
            return result;
        }
    }
    if (o.dataDir.empty()) o.dataDir = DefaultDataDir();
    return result;
}

}  // namespace Ricolith
