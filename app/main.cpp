/*
 * Starts the game: checks the command line, builds the runtime, installs the systems and service
 * hooks, loads the first scene and hands over to the host, whose result is the exit code. Bad
 * arguments return 2 and a help request returns 0, both before a runtime exists. The remote
 * configuration address and the service hooks are set before the app initialisation runs.
 */
#include <chrono>
#include <cstdio>

#include "app/AppOptions.h"
#include "app/ServiceHooks.h"
#include "engine/core/Runtime.h"
#include "engine/device/DeviceProfile.h"
#include "engine/log/Log.h"
#include "engine/systems/StandardSystems.h"
#include "engine/window/DesktopUrlOpener.h"
#include "engine/window/HostOptions.h"
#include "game/Scenes/BootScene.h"
#include "kit/ConfigManager/AppInit.h"
#include "platform/AppServices/AppServicesSettings.h"

int main(int argc, char** argv) {
    const auto parsed = Ricolith::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    // Errors are tested before help, so "--help --bogus" prints the error and returns 2.
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ricolith: %s\n%s", parsed.error.c_str(), Ricolith::AppUsage().c_str());
        return 2;
    }
    const auto& options = parsed.options;
    if (options.help) {
        std::fputs(Ricolith::AppUsage().c_str(), stdout);
        return 0;
    }
    if (!options.device.empty() && !Engine::DeviceProfiles::Find(options.device)) {
        std::fprintf(stderr, "ricolith: unknown device profile '%s'\n%s", options.device.c_str(), Ricolith::AppUsage().c_str());
        return 2;
    }

    // Outlives the runtime. A headless run opens nothing: addresses are only recorded.
    Engine::DesktopUrlOpener urlOpener;
    Engine::RuntimeOptions ro;
    if (!options.headless) ro.urlOpener = &urlOpener;
    ro.dataDir = options.dataDir;
    ro.openLogFile = true;
    ro.headless = options.headless;
    // The seedGiven flag decides, not the value, so "--seed 0" is kept as a real seed. Without the
    // option the clock's tick count makes runs differ.
    ro.seed = options.seedGiven
                  ? options.seed
                  : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Engine::Runtime runtime(std::move(ro));
    Engine::Log::Info("{} {} starting; data in {}", Engine::Application::ProductName(), Engine::Application::Version(),
                      options.dataDir.string());

    Engine::InstallStandardSystems(runtime);
    if (!options.remoteConfigUrl.empty()) Platform::AppServices::AppServicesSettings::UseRemoteConfigUrl(options.remoteConfigUrl);
    InstallServiceHooks();
    OvKit::AppInit::OnRuntimeInitialized();
    runtime.Scenes().LoadScene(Ricolith::RegisterGameStart(runtime));

    Engine::HostOptions host;
    host.headless = options.headless;
    // A missing --frames and "--frames 0" both reach the host as 0.
    host.frames = options.frames ? static_cast<int>(*options.frames) : 0;
    host.deviceProfile = options.device;
    host.screenshotPath = options.screenshot;
    // With "--frames 300" the screenshot frame is 300; without the option, or with 0, it is frame
    // 1.
    host.screenshotFrame = options.frames && *options.frames > 0 ? static_cast<int>(*options.frames) : 1;
    const int code = Engine::RunHost(runtime, host);
    Engine::Log::Info("Quit");
    return code;
}
