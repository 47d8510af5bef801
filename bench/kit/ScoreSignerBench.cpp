// The score signer's costs on the main thread. A headless game plays a volley at 60 frames per
// second while the run's key pair is made on the signer's worker: every frame must stay within
// 16.7 ms (the counter max_frame_ms, over all iterations). One report signature must cost at most
// 1 ms. For comparison, one key generation timed where it would block a frame.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "engine/core/Runtime.h"
#include "engine/crypto/RsaKeyPair.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/systems/StandardSystems.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/GameBounds.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/ShootHandler.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"
#include "kit/ScoreStatsSender/ScoreEncryption.h"
#include "tools/turn_driver/GameplayServices.h"

namespace {

using namespace Ricolith;
using Clock = std::chrono::steady_clock;
using OvKit::ScoreSender::ScoreEncryption;

constexpr float kFrame = 1.0f / 60.0f;
constexpr auto kFramePeriod = std::chrono::microseconds(16667);
constexpr double kFrameBudgetMs = 16.7;

// A report's query text as the score sender signs it.
const std::string kReport =
    "game_id=com.ricolith.game&timestamp=1781524800&gameVersion=1.0.0&gaid=38400000-8cf0-11bd-b23e-10b96e40000d"
    "&user_id=kr-player-000123456&idfv=8f14e45f-ceea-467a-9b36-1ac4e1b6c1a2&score=41&isNewRecord=true";

class Game {
public:
    Game() {
        // A hand-over, should one start, goes nowhere: the discard port on loopback.
        OvKit::OvNetworkingSettings::i().apiBaseUrlDefault = "http://127.0.0.1:9";
        OvKit::FirebaseRemoteConfigController::IsUpdated = false;
        Engine::RuntimeOptions o;
        o.headless = true;
        o.seed = 7;
        runtime_ = std::make_unique<Engine::Runtime>(std::move(o));
        Engine::InstallStandardSystems(*runtime_);
        input_ = &Engine::InputSystem::Current().Scripted();
        Tools::StartGameplayServices();
        RegisterGameScenes(*runtime_);
        runtime_->Scenes().LoadScene(SelectGameplayScene(1));
        StepUntil([] {
            return GameManager::instance && GameManager::instance->IsGameRunning() && GameBounds::instance &&
                   GameBounds::instance->IsGameBoundsReady();
        });
    }

    // Milliseconds the frame took.
    double TimedStep() {
        const auto start = Clock::now();
        runtime_->Step(kFrame);
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    template <class P>
    void StepUntil(P done, int maxFrames = 100000) {
        for (int i = 0; i < maxFrames && !done(); ++i) runtime_->Step(kFrame);
    }
    // Keeps a volley in flight, so frames carry the game's real work.
    void KeepAVolleyGoing() {
        if (BallsController::instance->HasActiveBalls() || ShootHandler::instance->IsShootingSequentially) return;
        ShootHandler::instance->OverwriteAmmoAmount(60);
        const Engine::Vector3 p = Pointer::instance->transform().Position();
        const Engine::Vector3 s = Engine::Camera::Main()->WorldToScreenPoint({p.x + 1.0f, p.y + 3.0f, 0.0f});
        input_->Press({s.x, s.y}).Release();
    }

private:
    std::unique_ptr<Engine::Runtime> runtime_;
    Engine::ScriptedInput* input_ = nullptr;
};

Game& TheGame() {
    static Game game;
    return game;
}

void BM_FramesWhileTheRunsKeyIsMade(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    Game& game = TheGame();
    double maxFrameMs = 0.0;
    double keyMs = 0.0;
    long long frames = 0;
    long long overBudget = 0;
    long long balls = 0;
    for (auto _ : state) {
        game.KeepAVolleyGoing();
        const auto start = Clock::now();
        auto signer = std::make_unique<ScoreEncryption>();
        auto next = Clock::now();
        while (!signer->IsKeyInitialized()) {
            game.KeepAVolleyGoing();
            const double ms = game.TimedStep();
            maxFrameMs = std::max(maxFrameMs, ms);
            overBudget += ms > kFrameBudgetMs ? 1 : 0;
            ++frames;
            balls += BallsController::instance->ActiveBallCount();
            next += kFramePeriod;
            std::this_thread::sleep_until(next);
        }
        keyMs += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        signer.reset();
    }
    state.counters["max_frame_ms"] = maxFrameMs;
    state.counters["frames_over_16.7ms"] = static_cast<double>(overBudget);
    state.counters["frames_per_key"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["key_ready_ms"] = keyMs / static_cast<double>(state.iterations());
    state.counters["balls_in_flight"] = frames > 0 ? static_cast<double>(balls) / static_cast<double>(frames) : 0.0;
    if (overBudget > 0) state.SkipWithError("a frame ran over 16.7 ms while the key was made");
}
BENCHMARK(BM_FramesWhileTheRunsKeyIsMade)->Iterations(8)->UseRealTime()->Unit(benchmark::kMillisecond);

// The run's key, ready: one report's signature, Base64 included.
void BM_ReportSignature(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    Game& game = TheGame();
    ScoreEncryption signer;
    game.StepUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return signer.IsKeyInitialized();
    });
    for (auto _ : state) benchmark::DoNotOptimize(signer.GetSignature(kReport));
    state.SetLabel("budget 1 ms");
}
BENCHMARK(BM_ReportSignature)->Unit(benchmark::kMicrosecond);

// Where a frame would stand if the key were made on the main thread.
void BM_KeyGenerationOnTheCallingThread(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Engine::RsaKeyPair::Generate(2048));
}
BENCHMARK(BM_KeyGenerationOnTheCallingThread)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
