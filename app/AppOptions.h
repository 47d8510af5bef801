#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Ricolith {

struct AppOptions {
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::filesystem::path dataDir;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    bool help = false;
    std::string device;                   // a device profile name; empty: the default window
    std::filesystem::path screenshot;     // write the last frame (--frames N) to this PNG
    std::string remoteConfigUrl;          // where the app services fetch remote configuration
};

struct ParseResult {
    AppOptions options;
    std::string error;  // empty when the command line was good
};

ParseResult ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage();
// $XDG_DATA_HOME/ricolith, else ~/.local/share/ricolith, else ./ricolith-data.
std::filesystem::path DefaultDataDir();

}  // namespace Ricolith
