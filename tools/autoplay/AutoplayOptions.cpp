#include "tools/autoplay/AutoplayOptions.h"

#include <charconv>

namespace Autoplay {

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

std::string AutoplayUsage() {
    return "usage: autoplay [--turns N] [--seed N] [--data-dir DIR] [--variant new|legacy] [--max-turn-frames N]\n"
           "  Plays N turns of the gameplay scene headless (a new game after each game over), aiming greedily\n"
           "  within the aim limit, and prints one line per turn and a summary.\n";
}

ParsedAutoplayOptions ParseAutoplayOptions(const std::vector<std::string>& args) {
    ParsedAutoplayOptions parsed;
    AutoplayOptions& o = parsed.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                parsed.error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--turns") {
            if (!value(v)) return parsed;
            if (!ParseNumber(v, o.turns) || o.turns < 0) parsed.error = "--turns takes a whole number >= 0";
        } else if (a == "--seed") {
            if (!value(v)) return parsed;
            if (!ParseNumber(v, o.seed)) parsed.error = "--seed takes a whole number";
        } else if (a == "--data-dir") {
            if (!value(v)) return parsed;
            o.dataDir = v;
        } else if (a == "--variant") {
            if (!value(v)) return parsed;
            if (v == "new") o.variant = 1;
            else if (v == "legacy") o.variant = 0;
            else parsed.error = "--variant takes new or legacy";
        } else if (a == "--max-turn-frames") {
            if (!value(v)) return parsed;
            if (!ParseNumber(v, o.maxTurnFrames) || o.maxTurnFrames <= 0) parsed.error = "--max-turn-frames takes a whole number > 0";
        } else {
            parsed.error = "unknown argument " + a;
        }
        if (!parsed.error.empty()) return parsed;
    }
    return parsed;
}

}  // namespace Autoplay
