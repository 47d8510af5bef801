#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

class Empty : public Engine::Component {
protected:
    void Update() override {}
};

// One frame with N components that each have an empty Update (and no fixed step due).
void BM_FrameWithEmptyUpdates(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    Engine::ManualRealClock real;
    Engine::RuntimeOptions options;
    options.realClock = &real;
    options.fixedDeltaTime = 1000.0f;  // keep fixed steps out of the measurement
    Engine::Runtime runtime(options);
    const auto n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) runtime.ActiveScene().CreateObject("o").AddComponent<Empty>();
    runtime.Step(1.0f / 60.0f);
    for (auto _ : state) runtime.Step(1.0f / 60.0f);
    state.counters["ns_per_component"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithEmptyUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Drives a body with a component that has a FixedUpdate and an Update, as the game's balls do.
class Flyer : public Engine::Component {
public:
    int fixedUpdates = 0;

protected:
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override { seen_ = transform().Position().x; }

private:
    float seen_ = 0.0f;
};

// One frame with exactly one fixed step and N bodies flying inside a large box, each built as the
// game's ball is (the body on the object, its circle on a child, a second child without physics):
// the physics step, the write-back of every pose, the frame passes over the flyers.
void BM_FrameWithFlyingBodies(benchmark::State& state) {
    Engine::Log::SetConsole(false);
    Engine::ManualRealClock real;
    Engine::RuntimeOptions options;
    options.realClock = &real;
    Engine::Runtime runtime(options);
    auto& physics = runtime.AddSystem(std::make_unique<Engine::Physics2DSystem>());
    physics.World().SetGravity({0.0f, 0.0f});
    constexpr int kBallLayer = 8;  // balls pass through each other, as in the game
    physics.World().IgnoreLayerCollision(kBallLayer, kBallLayer, true);
    Engine::Scene& scene = runtime.ActiveScene();
    Engine::GameObject& container = scene.CreateObject("balls");
    const auto n = static_cast<int>(state.range(0));
    const float side = 200.0f;
    const Engine::Vector2 walls[4][2] = {{{0, -side}, {side * 2, 1}},
                                         {{0, side}, {side * 2, 1}},
                                         {{-side, 0}, {1, side * 2}},
                                         {{side, 0}, {1, side * 2}}};
    for (const auto& w : walls) {
        Engine::GameObject& wall = scene.CreateObject("wall");
        wall.transform().SetPosition({w[0].x, w[0].y, 0.0f});
        wall.AddComponent<Engine::BoxCollider2D>().SetSize(w[1]);
    }
    for (int i = 0; i < n; ++i) {
        Engine::GameObject& ball = scene.CreateObject("ball", &container.transform());
        ball.SetLayer(kBallLayer);
        const float x = static_cast<float>(i % 100) * 3.6f - 180.0f, y = static_cast<float>(i / 100) * 3.6f - 180.0f;
        ball.transform().SetPosition({x, y, 0.0f});
        auto& body = ball.AddComponent<Engine::Rigidbody2D>();
        body.SetGravityScale(0.0f);
        Engine::GameObject& shape = scene.CreateObject("collider", &ball.transform());
        shape.SetLayer(kBallLayer);
        shape.AddComponent<Engine::CircleCollider2D>().SetRadius(0.1f);
        scene.CreateObject("skin", &ball.transform());
        ball.AddComponent<Flyer>();
        body.SetVelocity(Engine::Vector2::Up().Rotated(static_cast<float>((i * 37) % 360)) * 8.0f);
    }
    const float step = options.fixedDeltaTime;
    runtime.Step(step);
    for (auto _ : state) runtime.Step(step);
    state.counters["per_body"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithFlyingBodies)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
