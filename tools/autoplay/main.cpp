#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "game/Scenes/GameScenes.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/EarlyInters.h"
#include "kit/ConfigManager/AppInit.h"
#include "kit/MobileNativePopups/MobileNativePopupsController.h"
#include "tools/autoplay/AutoplayOptions.h"
#include "tools/autoplay/AutoplayRunner.h"

int main(int argc, char** argv) {
    const auto parsed = Autoplay::ParseAutoplayOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "autoplay: %s\n%s", parsed.error.c_str(), Autoplay::AutoplayUsage().c_str());
        return 2;
    }
    const Autoplay::AutoplayOptions& options = parsed.options;
    if (options.help) {
        std::fputs(Autoplay::AutoplayUsage().c_str(), stdout);
        return 0;
    }

    Engine::RuntimeOptions ro;
    ro.dataDir = options.dataDir;
    ro.seed = options.seed;
    ro.headless = true;
    Engine::Runtime runtime(std::move(ro));
    Engine::ScriptedInput& input = Engine::InputSystem::Install(runtime).Scripted();
    // The game's own services; the others (remote configuration, consent, platform) stay off.
    OvKit::AppInit::InitializeServices({
        {"AdNetworksManager", &AdNetworksManager::InitializeService},
        {"MobileNativePopupsController", &OvKit::MobileNativePopupsController::InitializeService},
        {"EarlyInters", &OvKit::AdNetworks::EarlyInters::InitializeService},
    });
    Ricolith::RegisterGameScenes(runtime);
    runtime.Scenes().LoadScene(options.variant == 1 ? Ricolith::SelectGameplayScene(1) : Ricolith::SelectGameplayScene(0));

    Autoplay::AutoplayRunner runner(runtime, input, options);
    if (!runner.WaitUntilPlayable(600)) {
        std::fprintf(stderr, "autoplay: the game did not become playable\n");
        return 1;
    }

    const auto started = std::chrono::steady_clock::now();
    long long totalFrames = 0;
    int games = 1;
    int bestScore = 0;
    int played = 0;
    for (int turn = 1; turn <= options.turns; ++turn) {
        Autoplay::TurnResult r;
        std::string error;
        if (!runner.PlayTurn(turn, r, error)) {
            std::fprintf(stderr, "autoplay: turn %d: %s\n", turn, error.c_str());
            runtime.SendApplicationQuit();
            return 1;
        }
        if (r.gameOver) ++games;
        totalFrames += r.frames;
        bestScore = std::max(bestScore, r.score);
        ++played;
        std::printf("turn %d score %d balls %d frames %d ms %.2f\n", r.turn, r.score, r.balls, r.frames, r.milliseconds);
        std::fflush(stdout);
    }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    std::printf("summary: turns %d games %d best-score %d frames %lld game-seconds %.1f ms %.1f ms-per-turn %.2f\n", played,
                games, bestScore, totalFrames, static_cast<double>(totalFrames) * Autoplay::AutoplayRunner::FrameSeconds, ms,
                played ? ms / played : 0.0);
    runtime.SendApplicationQuit();
    return 0;
}
