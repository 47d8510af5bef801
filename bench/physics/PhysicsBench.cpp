// Steps of the game's ball field: a portrait field 7.4 wide and 12 high closed by walls, 56 static
// bricks of side 1, balls of radius 0.12 that never touch each other, speeds growing by 35 % a second
// up to 50 units/s, fixed steps of 0.02 s. The same scene runs on PhysicsWorld2D and on Box2D 2.4.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/physics/PhysicsWorld2D.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kBallRadius = 0.12f;
constexpr float kMaxSpeed = 50.0f;
constexpr int kWarmUpSteps = 10;
const float kGrowth = std::pow(1.35f, kStep);

struct Rect {
    float x, y, w, h;
};

std::vector<Rect> FieldRects() {
    std::vector<Rect> rects = {{-4.2f, 0.0f, 1.0f, 14.0f}, {4.2f, 0.0f, 1.0f, 14.0f}, {0.0f, 6.5f, 9.4f, 1.0f},
                               {0.0f, -6.5f, 9.4f, 1.0f}};
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 7; ++col) rects.push_back({-3.15f + 1.05f * col, 5.4f - 1.05f * row, 1.0f, 1.0f});
    }
    return rects;
}

struct BallStart {
    float x, y, vx, vy;
};

// Below the bricks, heading upward at 8 to 50 units/s; the same for both engines.
std::vector<BallStart> BallStarts(int count) {
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> px(-3.5f, 3.5f), py(-5.8f, -2.7f), angle(-1.3f, 1.3f), speed(8.0f, kMaxSpeed);
    std::vector<BallStart> balls;
    for (int i = 0; i < count; ++i) {
        const float a = angle(rng), s = speed(rng);
        balls.push_back({px(rng), py(rng), std::sin(a) * s, std::cos(a) * s});
    }
    return balls;
}

bool InField(float x, float y) { return std::fabs(x) < 3.7f && std::fabs(y) < 6.0f; }

void PhysicsWorld2DField(benchmark::State& state) {
    using namespace Engine;
    const int count = static_cast<int>(state.range(0));
    constexpr int kBallLayer = 8;
    PhysicsWorld2D world;
    world.SetGravity({0.0f, 0.0f});
    world.IgnoreLayerCollision(kBallLayer, kBallLayer);
    for (const Rect& r : FieldRects()) {
        BodyDef2D def;
        def.type = BodyType2D::Static;
        def.position = {r.x, r.y};
        world.CreateBox(world.CreateBody(def), {}, {r.w, r.h});
    }
    std::vector<BodyId> balls;
    ColliderDef2D ballCollider;
    ballCollider.layer = kBallLayer;
    for (const BallStart& b : BallStarts(count)) {
        BodyDef2D def;
        def.position = {b.x, b.y};
        def.velocity = {b.vx, b.vy};
        def.gravityScale = 0.0f;
        balls.push_back(world.CreateBody(def));
        world.CreateCircle(balls.back(), ballCollider, kBallRadius);
    }
    PhysicsEvents2D events;
    auto step = [&] {
        for (const BodyId ball : balls) {
            const Vector2 v = world.GetVelocity(ball);
            if (v.SqrMagnitude() < kMaxSpeed * kMaxSpeed) world.SetVelocity(ball, v * kGrowth);
        }
        world.Step(kStep);
        world.TakeEvents(events);
    };
    for (int i = 0; i < kWarmUpSteps; ++i) step();
    for (auto _ : state) step();

    int escaped = 0;
    for (const BodyId ball : balls) escaped += !InField(world.GetPosition(ball).x, world.GetPosition(ball).y);
    state.counters["per_ball"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["escaped"] = escaped;
}

void Box2DField(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    b2World world(b2Vec2(0.0f, 0.0f));
    for (const Rect& r : FieldRects()) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(r.x, r.y);
        b2PolygonShape box;
        box.SetAsBox(r.w * 0.5f, r.h * 0.5f);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.friction = 0.0f;
        fixture.restitution = 1.0f;
        fixture.filter.categoryBits = 0x0001;
        world.CreateBody(&def)->CreateFixture(&fixture);
    }
    std::vector<b2Body*> balls;
    b2CircleShape circle;
    circle.m_radius = kBallRadius;
    for (const BallStart& b : BallStarts(count)) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(b.x, b.y);
        def.linearVelocity.Set(b.vx, b.vy);
        def.gravityScale = 0.0f;
        def.fixedRotation = true;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = 1.0f;
        fixture.friction = 0.0f;
        fixture.restitution = 1.0f;
        fixture.restitutionThreshold = 0.0f;
        // Balls collide with the field only.
        fixture.filter.categoryBits = 0x0002;
        fixture.filter.maskBits = 0x0001;
        balls.push_back(world.CreateBody(&def));
        balls.back()->CreateFixture(&fixture);
    }
    auto step = [&] {
        for (b2Body* ball : balls) {
            const b2Vec2 v = ball->GetLinearVelocity();
            if (v.LengthSquared() < kMaxSpeed * kMaxSpeed) ball->SetLinearVelocity(kGrowth * v);
        }
        world.Step(kStep, 8, 3);
    };
    for (int i = 0; i < kWarmUpSteps; ++i) step();
    for (auto _ : state) step();

    int escaped = 0;
    for (b2Body* ball : balls) escaped += !InField(ball->GetPosition().x, ball->GetPosition().y);
    state.counters["per_ball"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["escaped"] = escaped;
}

BENCHMARK(PhysicsWorld2DField)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(Box2DField)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
