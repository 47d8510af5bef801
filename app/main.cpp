#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>

#include "app/AppOptions.h"
#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "kit/ConfigManager/AppInit.h"

namespace {

std::atomic<bool> terminateRequested{false};

void OnTerminate(int) { terminateRequested = true; }

int RunHeadless(Engine::Runtime& runtime, const Ricolith::AppOptions& options) {
    constexpr float frame = 1.0f / 60.0f;
    std::int64_t frames = 0;
    while (!runtime.QuitRequested() && !terminateRequested) {
        if (options.frames && frames >= *options.frames) break;
        runtime.Step(frame);
        ++frames;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = Ricolith::ParseAppOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ricolith: %s\n%s", parsed.error.c_str(), Ricolith::AppUsage().c_str());
        return 2;
    }
    const auto& options = parsed.options;
    if (options.help) {
        std::fputs(Ricolith::AppUsage().c_str(), stdout);
        return 0;
    }
    std::signal(SIGTERM, OnTerminate);
    std::signal(SIGINT, OnTerminate);

    Engine::RuntimeOptions ro;
    ro.dataDir = options.dataDir;
    ro.openLogFile = true;
    ro.headless = options.headless;
    ro.seed = options.seedGiven
                  ? options.seed
                  : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    Engine::Runtime runtime(std::move(ro));
    Engine::Log::Info("{} {} starting; data in {}", Engine::Application::ProductName(), Engine::Application::Version(),
                      options.dataDir.string());

    OvKit::AppInit::OnRuntimeInitialized();

    const int code = RunHeadless(runtime, options);
    runtime.SendApplicationQuit();
    Engine::Log::Info("Quit");
    return code;
}
