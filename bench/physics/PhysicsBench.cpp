// Steps of the game's ball field on PhysicsWorld2D and on Box2D 2.4, the same work on both: a
// portrait field 7.4 wide and 12 high closed by walls, 56 static bricks of side 1, balls of radius
// 0.12 that never touch each other, speeds growing by 35 % a second up to 50 units/s, fixed steps
// of 0.02 s. Every run builds the field afresh from the same start (untimed) and times the same
// steps from it (StepsFor), so both worlds move the same balls through the same stretch of flight.
// The time shown is one step (the run's time over its steps); "per_ball_ns" is that over the balls. A
// table at the end gives both worlds side by side and Box2D's time over ours, from the fastest
// repetition of each (run with --benchmark_repetitions on a busy machine).

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/physics/PhysicsWorld2D.h"

namespace {

constexpr float kStep = 0.02f;
constexpr float kBallRadius = 0.12f;
constexpr float kMaxSpeed = 50.0f;
// 0.4 s of flight, in which every ball crosses the open part of the field several times; at
// 10,000 balls one Box2D step takes seconds, so both worlds take 0.06 s there.
int StepsFor(int balls) { return balls >= 10000 ? 3 : 20; }
// The measured time is one step's, so a run's wall time is StepsFor times this.
constexpr double kMinStepSeconds = 0.05;
const float kGrowth = std::pow(1.35f, kStep);
const int kBallCounts[] = {100, 300, 1000, 3000, 10000};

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

// Below the bricks, heading upward at 8 to 50 units/s; the same for both worlds.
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

class OurField {
public:
    explicit OurField(int count) {
        using namespace Engine;
        constexpr int kBallLayer = 8;
        world_.SetGravity({0.0f, 0.0f});
        world_.IgnoreLayerCollision(kBallLayer, kBallLayer);
        for (const Rect& r : FieldRects()) {
            BodyDef2D def;
            def.type = BodyType2D::Static;
            def.position = {r.x, r.y};
            world_.CreateBox(world_.CreateBody(def), {}, {r.w, r.h});
        }
        ColliderDef2D ballCollider;
        ballCollider.layer = kBallLayer;
        for (const BallStart& b : BallStarts(count)) {
            BodyDef2D def;
            def.position = {b.x, b.y};
            def.velocity = {b.vx, b.vy};
            def.gravityScale = 0.0f;
            balls_.push_back(world_.CreateBody(def));
            world_.CreateCircle(balls_.back(), ballCollider, kBallRadius);
        }
    }

    void Step() {
        for (const Engine::BodyId ball : balls_) {
            const Engine::Vector2 v = world_.GetVelocity(ball);
            if (v.SqrMagnitude() < kMaxSpeed * kMaxSpeed) world_.SetVelocity(ball, v * kGrowth);
        }
        world_.Step(kStep);
        world_.TakeEvents(events_);
    }

    int Escaped() const {
        int escaped = 0;
        for (const Engine::BodyId ball : balls_)
            escaped += !InField(world_.GetPosition(ball).x, world_.GetPosition(ball).y);
        return escaped;
    }

private:
    Engine::PhysicsWorld2D world_;
    std::vector<Engine::BodyId> balls_;
    Engine::PhysicsEvents2D events_;
};

class Box2DField {
public:
    explicit Box2DField(int count) : world_(b2Vec2(0.0f, 0.0f)) {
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
            world_.CreateBody(&def)->CreateFixture(&fixture);
        }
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
            balls_.push_back(world_.CreateBody(&def));
            balls_.back()->CreateFixture(&fixture);
        }
    }

    void Step() {
        for (b2Body* ball : balls_) {
            const b2Vec2 v = ball->GetLinearVelocity();
            if (v.LengthSquared() < kMaxSpeed * kMaxSpeed) ball->SetLinearVelocity(kGrowth * v);
        }
        world_.Step(kStep, 8, 3);
    }

    int Escaped() const {
        int escaped = 0;
        for (const b2Body* ball : balls_) escaped += !InField(ball->GetPosition().x, ball->GetPosition().y);
        return escaped;
    }

private:
    b2World world_;
    std::vector<b2Body*> balls_;
};

template <class Field>
void FieldSteps(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const int steps = StepsFor(count);
    int escaped = 0;
    double stepSeconds = 0.0;
    for (auto _ : state) {
        auto field = std::make_unique<Field>(count);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < steps; ++i) field->Step();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds / steps);
        stepSeconds += seconds / steps;
        escaped = field->Escaped();
    }
    state.counters["per_ball_ns"] = stepSeconds / static_cast<double>(state.iterations()) / count * 1e9;
    state.counters["escaped"] = escaped;
}

// The console report, then a table of both worlds from the fastest repetition of each.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const int count = std::stoi(run.run_name.args);
            const double ms = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e3;
            auto& best = fastest_[run.run_name.function_name];
            best[count] = best.count(count) ? std::min(best[count], ms) : ms;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto& ours = fastest_["PhysicsWorld2D"];
        const auto& theirs = fastest_["Box2D"];
        std::printf("\none step, fastest repetition (ms)\n%8s %6s %16s %12s %14s\n", "balls", "steps", "PhysicsWorld2D",
                    "Box2D", "Box2D / ours");
        for (const int count : kBallCounts) {
            const auto o = ours.find(count), t = theirs.find(count);
            if (o == ours.end() && t == theirs.end()) continue;
            std::printf("%8d %6d", count, StepsFor(count));
            if (o != ours.end()) std::printf(" %16.4f", o->second);
            else std::printf(" %16s", "-");
            if (t != theirs.end()) std::printf(" %12.3f", t->second);
            else std::printf(" %12s", "-");
            const bool both = o != ours.end() && t != theirs.end() && o->second > 0.0;
            if (both) std::printf(" %14.0f\n", t->second / o->second);
            else std::printf(" %14s\n", "-");
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, std::map<int, double>> fastest_;
};

}  // namespace

int main(int argc, char** argv) {
    for (const int count : kBallCounts) {
        benchmark::RegisterBenchmark("PhysicsWorld2D", FieldSteps<OurField>)
            ->Arg(count)
            ->UseManualTime()
            ->MinTime(kMinStepSeconds)
            ->Unit(benchmark::kMicrosecond);
    }
    for (const int count : kBallCounts) {
        // A few runs are enough at the sizes where one run takes seconds.
        auto* b = benchmark::RegisterBenchmark("Box2D", FieldSteps<Box2DField>)
                      ->Arg(count)
                      ->UseManualTime()
                      ->Unit(benchmark::kMillisecond);
        if (count >= 3000) b->Iterations(1);
        else b->MinTime(kMinStepSeconds);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
