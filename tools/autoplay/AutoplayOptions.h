#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Autoplay {

struct AutoplayOptions {
    // Unset: 10, or no limit when a frame count is given.
    int turns = -1;
    // Once this many frames have been stepped, the run ends with the turn in play (0: no limit).
    long long frames = 0;
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;
    // 1 the new-feature variant, 0 the legacy one.
    int variant = 1;
    // Frames one turn may take before the run is called stuck (60 per second of game time).
    int maxTurnFrames = 60 * 600;
    // Percent of the one-more-chance offers the bot takes (a rewarded request); unset: none.
    int acceptChancesPercent = -1;
    // The platform's services in this process on loopback, failing now and then, and the kit's
    // own start-up chain up to the game (instead of the gameplay scene with ads forced up).
    bool withPlatform = false;
    bool help = false;

    int TurnLimit() const;
    int ChanceShare() const { return acceptChancesPercent < 0 ? 0 : acceptChancesPercent; }
};

struct ParsedAutoplayOptions {
    AutoplayOptions options;
    std::string error;
};

ParsedAutoplayOptions ParseAutoplayOptions(const std::vector<std::string>& args);
std::string AutoplayUsage();

}  // namespace Autoplay
