#pragma once

#include <filesystem>
#include <string>

namespace Engine {

class Runtime;

struct HostOptions {
    // No window, no SDL: fixed 1/60 s frames as fast as the machine goes, null renderer.
    // Should match RuntimeOptions::headless.
    bool headless = false;
    // Quit (with the quit notice) after this many frames; 0 runs until asked to quit.
    int frames = 0;
    // A device profile name ("phone", "notch", ...); empty is the default profile.
    std::string deviceProfile;
    // When set, frame screenshotFrame (1 = the first) is drawn into this PNG file. Headless
    // runs draw that one frame with SDL's software renderer.
    std::filesystem::path screenshotPath;
    int screenshotFrame = 1;
    // Window size as a fraction of the profile's resolution; 0 fits it to the display.
    float windowScale = 0.0f;
    // Empty: the application's product name.
    std::string windowTitle;
};

// Applies the device profile to the screen, installs the input and render systems and runs
// frames (Runtime::Step) until the window closes, SIGTERM or SIGINT arrives, the game asks to
// quit or the frame count is reached; every way out sends the application quit notice once.
// Returns the process exit code: 0, or 1 when the host could not start (an unknown profile,
// no display) or the screenshot could not be written.
int RunHost(Runtime& runtime, const HostOptions& options);

}  // namespace Engine
