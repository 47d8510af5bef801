/*
 * Turns command-line arguments into AutoplayOptions, starting from the defaults and overwriting
 * them from left to right, so a repeated option keeps its last value. Parsing stops at the first
 * problem and reports it in the error string, which a caller has to check before using the
 * options. TurnLimit then settles how the turn and frame counts combine.
 */
#include "tools/autoplay/AutoplayOptions.h"

#include <charconv>
#include <limits>

namespace Autoplay {

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    // from_chars skips no blanks and accepts no leading "+". Comparing ptr with end also rejects
    // trailing text: "12x" stops at the "x" and fails. Empty text and values too large for T come
    // back as an error code, and an unsigned T refuses "-1".
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
}  // namespace

// An explicit count wins, even 0. With turns unset, 600 frames give the largest int, so the frame
// count ends the run; with neither set the limit is 10.
int AutoplayOptions::TurnLimit() const {
    if (turns >= 0) return turns;
    return frames > 0 ? std::numeric_limits<int>::max() : 10;
}

std::string AutoplayUsage() {
    return "usage: autoplay [--turns N] [--frames N] [--seed N] [--data-dir DIR] [--variant new|legacy]\n"
           "                [--max-turn-frames N] [--accept-chances PERCENT] [--with-platform]\n"
           "  Plays N turns (10 by default) of the gameplay scene headless (a new game after each game over),\n"
           "  aiming greedily within the aim limit, and prints one line per turn and a summary with the\n"
           "  slowest frame and the part of the frame that took its time. --frames ends the run with the\n"
           "  turn in play once that many frames were stepped (then turns are unlimited unless given).\n"
           "  --accept-chances takes that share (0 to 100, seeded) of the one-more-chance offers: a rewarded\n"
           "  request that the scripted ad network answers, now and then failing the display or closing early;\n"
           "  the summary counts the requests and their answers.\n"
           "  --with-platform starts the local platform server in the bot on loopback (every address of the\n"
           "  kit pointed at it, GDPR not applying), fails some of its answers from a seeded schedule, and\n"
           "  runs the kit's services and start-up chain, the boot scene (which picks the variant) and\n"
           "  then the game; the summary adds the server's requests and the failures it answered.\n";
}

ParsedAutoplayOptions ParseAutoplayOptions(const std::vector<std::string>& args) {
    ParsedAutoplayOptions parsed;
    AutoplayOptions& o = parsed.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i past the value so that the loop does not read it as an option. The next argument
        // is taken whatever it looks like: "--data-dir --help" names a directory "--help".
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
            // Parsing goes on after this, so a bad argument later on still sets the error.
            o.help = true;
        } else if (a == "--turns") {
            if (!value(v)) return parsed;
            // Negative numbers are refused because -1 in this field stands for "not given", which
            // TurnLimit relies on.
            if (!ParseNumber(v, o.turns) || o.turns < 0) parsed.error = "--turns takes a whole number >= 0";
        } else if (a == "--frames") {
            if (!value(v)) return parsed;
            if (!ParseNumber(v, o.frames) || o.frames < 0) parsed.error = "--frames takes a whole number >= 0";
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
        } else if (a == "--accept-chances") {
            if (!value(v)) return parsed;
            // Here too a negative value would mean unset, and ChanceShare would read it as 0.
            if (!ParseNumber(v, o.acceptChancesPercent) || o.acceptChancesPercent < 0 || o.acceptChancesPercent > 100)
                parsed.error = "--accept-chances takes a whole number from 0 to 100";
        } else if (a == "--with-platform") {
            o.withPlatform = true;
        } else {
            parsed.error = "unknown argument " + a;
        }
        // The single exit for bad values and unknown arguments; options read before the error keep
        // their values.
        if (!parsed.error.empty()) return parsed;
    }
    return parsed;
}

}  // namespace Autoplay
