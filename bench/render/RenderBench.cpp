#include <memory>

#include <SDL.h>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Clocks.h"

namespace {

using namespace Engine;

// A play field of balls (one shared circle sprite) and bricks (sliced rounded rectangles)
// with a trajectory line, seen by one camera.
struct Field {
    explicit Field(int balls) {
        RuntimeOptions options;
        options.realClock = &clock;
        runtime = std::make_unique<Runtime>(options);
        Screen::ApplyProfile(*DeviceProfiles::Find("phone"));
        auto& cam = runtime->ActiveScene().CreateObject("Camera").AddComponent<Camera>();
        cam.transform().SetPosition({0, 0, -10});
        cam.SetOrthographicSize(6.5f);
        for (int i = 0; i < 56; ++i) {
            auto& o = runtime->ActiveScene().CreateObject("Brick");
            o.transform().SetPosition({-3.0f + static_cast<float>(i % 7), 5.0f - static_cast<float>(i / 7), 0});
            auto& sr = o.AddComponent<SpriteRenderer>();
            sr.SetSprite(ProceduralSprites::RoundedRect(64, 64, 12));
            sr.SetDrawMode(SpriteDrawMode::Sliced);
            sr.SetSize({0.95f, 0.95f});
            sr.SetColor({0.9f, 0.4f, 0.2f});
        }
        for (int i = 0; i < balls; ++i) {
            auto& o = runtime->ActiveScene().CreateObject("Ball");
            o.transform().SetPosition({-3.5f + 7.0f * static_cast<float>(i % 97) / 97.0f, -5.5f + 11.0f * static_cast<float>(i % 89) / 89.0f, 0});
            o.transform().SetLocalScale({0.24f, 0.24f, 1});
            auto& sr = o.AddComponent<SpriteRenderer>();
            sr.SetSprite(ProceduralSprites::Circle(64));
            sr.SetSortingOrder(2);
        }
        auto& line = runtime->ActiveScene().CreateObject("Trajectory").AddComponent<LineRenderer>();
        const Vector3 points[] = {{0, -6, 0}, {2, 0, 0}, {-1, 4, 0}};
        line.SetPositions(points);
        line.SetWidth(0.08f);
    }
    ManualRealClock clock;
    std::unique_ptr<Runtime> runtime;
};

// The engine side of a frame: walking, sorting and tessellating every renderer.
void BM_RenderFrameEngineSide(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    NullRenderer renderer(1080, 1920, true);
    RenderSystem system(&renderer);
    for (auto _ : state) {
        system.DrawFrame(renderer);
        benchmark::DoNotOptimize(renderer.Stats().triangles);
    }
    state.counters["triangles"] = renderer.Stats().triangles;
}
BENCHMARK(BM_RenderFrameEngineSide)->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same frame rasterised by SDL's software renderer at a quarter of the phone's size.
void BM_RenderFrameSoftware(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    auto renderer = SdlRenderer::CreateSoftware(270, 480);
    RenderSystem system(renderer.get());
    for (auto _ : state) system.DrawFrame(*renderer);
}
BENCHMARK(BM_RenderFrameSoftware)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same frame drawn by SDL's renderer into a window of the phone's size and presented. Needs
// a display (run under Xvfb without one).
struct Window {
    Window() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1080, 1920, 0);
        if (window) renderer = SdlRenderer::ForWindow(window, 1080, 1920);
    }
    ~Window() {
        renderer.reset();
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* window = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
};

void BM_RenderFrameWindow(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    Window w;
    if (!w.renderer) {
        state.SkipWithError("no window renderer: run under Xvfb");
        return;
    }
    RenderSystem system(w.renderer.get());
    // Every frame is presented: SDL keeps the draw commands of a frame until it is shown.
    for (auto _ : state) {
        system.DrawFrame(*w.renderer);
        w.renderer->Present();
    }
    state.counters["triangles"] = w.renderer->Stats().triangles;
}
BENCHMARK(BM_RenderFrameWindow)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
