#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Autoplay {

struct AutoplayOptions {
    int turns = 10;
    std::uint64_t seed = 1;
    std::filesystem::path dataDir;
    // 1 the new-feature variant, 0 the legacy one.
    int variant = 1;
    // Frames one turn may take before the run is called stuck (60 per second of game time).
    int maxTurnFrames = 60 * 600;
    bool help = false;
};

struct ParsedAutoplayOptions {
    AutoplayOptions options;
    std::string error;
};

ParsedAutoplayOptions ParseAutoplayOptions(const std::vector<std::string>& args);
std::string AutoplayUsage();

}  // namespace Autoplay
