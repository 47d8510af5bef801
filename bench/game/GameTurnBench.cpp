// A late-game turn on the real gameplay scene, headless: a full board (8 rows of 7 bricks that
// do not die) and N balls in flight. Measures one frame with exactly one physics step (physics,
// the game's components, the contact notices, everything else of the frame, and the spawning
// that keeps N balls in flight, as the launcher spawns inside frames in play), the same frame
// drawn into a window, clearing and calling back N balls, and a whole turn fired through the
// launcher.
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/log/Log.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/systems/StandardSystems.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scripts/Ball/Ball.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/GameBounds.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/Row.h"
#include "game/Scripts/RowsGenerator.h"
#include "game/Scripts/RowsManager.h"
#include "game/Scripts/SaveData.h"
#include "game/Scripts/SaveStateController.h"
#include "game/Scripts/ShootHandler.h"
#include "tools/turn_driver/TurnDriver.h"
#include "tools/turn_driver/GameplayServices.h"

namespace {

using namespace Ricolith;
using Scripts::BlockSaveable;
using Scripts::RowSaveable;
using Scripts::SaveData;

// One physics step per frame.
constexpr float kFrame = 0.02f;
constexpr int kRows = 8;
constexpr int kLife = 1000000;

class Game {
public:
    Game() {
        Engine::RuntimeOptions o;
        o.headless = true;
        o.seed = 7;
        runtime_ = std::make_unique<Engine::Runtime>(std::move(o));
        Engine::InstallStandardSystems(*runtime_);
        input_ = &Engine::InputSystem::Current().Scripted();
        driver_ = std::make_unique<Tools::TurnDriver>([this] { Step(); }, *input_);
        Tools::StartGameplayServices();
        RegisterGameScenes(*runtime_);
        runtime_->Scenes().LoadScene(SelectGameplayScene(1));
        driver_->StepUntilSettled(100000);
    }

    Tools::TurnDriver& Driver() { return *driver_; }

    void Step() { runtime_->Step(kFrame); }
    template <class P>
    void StepUntil(P done, int maxFrames = 100000) {
        for (int i = 0; i < maxFrames && !done(); ++i) Step();
    }

    // A full board of bricks that survive any volley.
    void FullBoard(int rows = kRows) {
        if (!GameManager::instance->IsGameRunning()) {
            BallsController::instance->ClearBalls();
            GameAssets::Get().newGameSessionRequested->Raise();
            driver_->StepUntilSettled(100000);
        }
        auto& g = *Scripts::RowsGenerator::instance;
        SaveData d{40, 1, 0, 0.0f, {}};
        for (int r = rows; r >= 1; --r) {
            RowSaveable row;
            row.posy = g.NewRowY() - (g.brickSideSize() + g.spaceBetweenEachBrick) * static_cast<float>(r);
            for (int i = 0; i < g.numberOfBrickPerRow; ++i) row.blocks.push_back({kLife, false, g.GetPosXForPlace(i), 0});
            d.data.push_back(row);
        }
        Scripts::SaveStateController::instance->ApplyState(d, true);
        StepUntil([rows] { return Scripts::RowsManager::instance->Rows().size() == static_cast<std::size_t>(rows); });
        Step();
    }

    // n balls in flight after a frame with them: what clearing them starts from.
    void FlyAndTopUp(int n) {
        TopUp(n);
        Step();
        TopUp(n);
    }

    // Tops the balls in flight up to n, spread over the aim range.
    void TopUp(int n) {
        BallsController& balls = *BallsController::instance;
        auto* display = dynamic_cast<Ball*>(ShootHandler::instance->_mainBall);
        while (balls.ActiveBallCount() < n) {
            IBall* ball = balls.SpawnNewBall(display);
            if (!ball) return;
            ball->Init();
            ball->Shoot(-70.0f + static_cast<float>((next_++ * 37) % 140));
        }
    }

    // A volley of n balls toward the middle of the field; the frames it took, or -1 when it did not
    // end normally.
    int PlayVolley(int n) {
        ShootHandler::instance->OverwriteAmmoAmount(n);
        const float x = Pointer::instance->transform().Position().x;
        const float degrees = std::atan2(0.5f * x, 3.0f) * 57.29578f;
        const Tools::TurnRecord record = driver_->PlayTurn(degrees, 100000);
        return record.end == Tools::TurnEnd::Over ? record.frames : -1;
    }

private:
    std::unique_ptr<Engine::Runtime> runtime_;
    Engine::ScriptedInput* input_ = nullptr;
    std::unique_ptr<Tools::TurnDriver> driver_;
    int next_ = 0;
};

Game& TheGame() {
    static Game game;
    return game;
}

// Fills the board and brings n balls into flight, spread over the field.
void Settle(Game& game, int n) {
    game.FullBoard();
    game.TopUp(n);
    for (int i = 0; i < 50; ++i) {
        game.Step();
        game.TopUp(n);
    }
}

void BM_FrameWithBallsInFlight(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    const int n = static_cast<int>(state.range(0));
    Game& game = TheGame();
    Settle(game, n);
    long long balls = 0;
    for (auto _ : state) {
        game.Step();
        game.TopUp(n);
        balls += BallsController::instance->ActiveBallCount();
    }
    state.counters["balls"] = static_cast<double>(balls) / static_cast<double>(state.iterations());
    state.counters["per_ball"] =
        benchmark::Counter(static_cast<double>(balls), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    BallsController::instance->ClearBalls();
    game.Step();
}
BENCHMARK(BM_FrameWithBallsInFlight)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same frame drawn by SDL's renderer into a window of the screen's size (the desktop
// profile's 540 x 960) and presented. Needs a display (run under Xvfb without one).
void BM_DrawnFrameWithBallsInFlight(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    const int n = static_cast<int>(state.range(0));
    Game& game = TheGame();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError("no display: run under Xvfb");
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          Engine::Screen::Width(), Engine::Screen::Height(), 0);
    auto renderer = window ? Engine::SdlRenderer::ForWindow(window, Engine::Screen::Width(), Engine::Screen::Height())
                           : nullptr;
    if (!renderer) {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        state.SkipWithError("no window renderer");
        return;
    }
    // Settled headless, then a few frames drawn and presented before timing: a window's first
    // frames compile the backend's shaders and upload the textures, and every frame drawn is
    // presented (an unpresented frame would leave its draw commands queued for the next one).
    Settle(game, n);
    auto& render = Engine::Runtime::Current().RequireSystem<Engine::RenderSystem>();
    render.SetRenderer(renderer.get());
    for (int i = 0; i < 3; ++i) {
        game.Step();
        renderer->Present();
        game.TopUp(n);
    }
    // present_ms: the part of the frame spent in Present, where the backend runs the queued
    // draw commands and shows the frame (a GL backend waits there for its rasteriser).
    long long balls = 0;
    double presentMs = 0.0;
    for (auto _ : state) {
        game.Step();
        const auto presentStart = std::chrono::steady_clock::now();
        renderer->Present();
        presentMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - presentStart).count();
        game.TopUp(n);
        balls += BallsController::instance->ActiveBallCount();
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["balls"] = static_cast<double>(balls) / iterations;
    state.counters["present_ms"] = presentMs / iterations;
    state.counters["triangles"] = static_cast<double>(renderer->Stats().triangles);
    state.counters["batches"] = static_cast<double>(renderer->Stats().batches);
    render.SetRenderer(nullptr);
    renderer.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    BallsController::instance->ClearBalls();
    game.Step();
}
BENCHMARK(BM_DrawnFrameWithBallsInFlight)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Clearing n balls in flight (a new game) and the frame after it.
void BM_ClearBalls(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    const int n = static_cast<int>(state.range(0));
    Game& game = TheGame();
    game.FullBoard();
    for (auto _ : state) {
        state.PauseTiming();
        game.FlyAndTopUp(n);
        state.ResumeTiming();
        BallsController::instance->ClearBalls();
        game.Step();
    }
}
BENCHMARK(BM_ClearBalls)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Clears the balls from its Update when asked, as a new game does from an event inside a frame
// (the balls then go together at the frame's end).
class ClearBallsInFrame final : public Engine::Component {
public:
    bool asked = false;

protected:
    void Update() override {
        if (!asked) return;
        asked = false;
        BallsController::instance->ClearBalls();
    }
};

// The frame in which a new game clears n balls in flight, as the game does it: the whole frame
// with them (physics and all), then the clearing, then their going at the frame's end.
void BM_FrameClearingBalls(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    const int n = static_cast<int>(state.range(0));
    Game& game = TheGame();
    game.FullBoard();
    Engine::GameObject& clearerObject = Engine::Runtime::Current().ActiveScene().CreateObject("clearer");
    auto& clearer = clearerObject.AddComponent<ClearBallsInFrame>();
    for (auto _ : state) {
        state.PauseTiming();
        game.FlyAndTopUp(n);
        state.ResumeTiming();
        clearer.asked = true;
        game.Step();
    }
    Engine::Destroy(&clearerObject);
}
BENCHMARK(BM_FrameClearingBalls)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The player calls n balls back: the frame in which the call reaches them, and the frames until
// every ball is home.
void BM_CallBackBalls(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    const int n = static_cast<int>(state.range(0));
    Game& game = TheGame();
    GameEvent* callBack = GameAssets::Get().returnBallsRequestedByPlayer;
    for (auto _ : state) {
        state.PauseTiming();
        game.FullBoard();
        game.TopUp(n);
        game.Step();
        state.ResumeTiming();
        callBack->Raise();
        game.Step();
        state.PauseTiming();
        game.StepUntil([] { return !BallsController::instance->HasActiveBalls(); });
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CallBackBalls)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_WholeTurn(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    const int n = static_cast<int>(state.range(0));
    Game& game = TheGame();
    long long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // One row fewer than full: the row step at the end of the turn must not end the game.
        game.FullBoard(kRows - 1);
        state.ResumeTiming();
        const int f = game.PlayVolley(n);
        if (f < 0) {
            state.SkipWithError("the volley did not start or did not end");
            break;
        }
        frames += f;
    }
    state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WholeTurn)->Arg(100)->Arg(300)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
