/*
 * Steps the engine in frames of 0.02 s and checks how many particles live, where they are and what
 * they look like at known times. Effects are configured on an inactive object and start playing
 * when it is activated; each following step then emits, ages and moves particles on game time. New
 * particles do not age or move in the step that emits them, so a particle from the first step has
 * lived 0.2 s after eleven steps. Most expected counts follow from that arithmetic, which makes
 * them depend on the frame length.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "tests/support/EngineHarness.h"

namespace {

using Engine::ParticleStopBehavior;
using Engine::ParticleSystem;

// The frame length behind the step counts below: 5 steps make 0.1 s and 50 make one second.
Testing::EngineHarness::Options FiftyHertz() {
    Testing::EngineHarness::Options o;
    o.frameSeconds = 0.02f;
    return o;
}

class ParticleSystemTest : public ::testing::Test {
protected:
    // A burst effect as a removal particle is made: bursts, lifetime, no loop.
    ParticleSystem& MakeBurst(const char* name, Engine::GameObject* parent = nullptr, int count = 12,
                              float lifetime = 0.1f) {
        auto& object = engine.Scene().CreateObject(name, parent ? &parent->transform() : nullptr);
        // Inactive while it is set up, so that playback does not begin with default settings.
        object.SetActive(false);
        auto& ps = object.AddComponent<ParticleSystem>();
        auto& s = ps.Settings();
        s.duration = 0.2f;
        // The second burst always has 5 particles, whatever count is; tests that run past 0.1 s
        // must add them.
        s.bursts = {{0.0f, count}, {0.1f, 5}};
        s.startLifetime = lifetime;
        s.startSpeed = {1.0f, 2.0f};
        object.SetActive(true);  // plays on enable
        return ps;
    }

    Testing::EngineHarness engine{FiftyHertz()};
};

TEST_F(ParticleSystemTest, BurstsEmitTheirCountAtTheirTimeAndParticlesDieAtTheEndOfTheirLife) {
    ParticleSystem& ps = MakeBurst("bricks", nullptr, 12, 1.0f);
    EXPECT_TRUE(ps.IsPlaying());
    engine.Step();
    EXPECT_EQ(ps.ParticleCount(), 12);
    engine.StepFrames(4);  // 0.1 s
    EXPECT_EQ(ps.ParticleCount(), 17);
    // At 15 steps, 0.3 s, the 0.2 s cycle has ended. Emission is over, but the system counts as
    // playing until its last particle dies.
    engine.StepFrames(10);  // the cycle is over: no more bursts
    EXPECT_EQ(ps.ParticleCount(), 17);
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_TRUE(ps.IsPlaying());

    // That makes 51 steps, so the first 12 particles have aged 50 * 0.02 = 1.0 s and are gone. The
    // 5 from the second burst follow about 0.1 s later.
    engine.StepFrames(36);  // 1.0 s after the first burst
    EXPECT_EQ(ps.ParticleCount(), 5);
    engine.StepFrames(5);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, ParticlesMoveFromTheObjectAtTheirStartSpeedUnderGravity) {
    auto& object = engine.Scene().CreateObject("fountain");
    object.transform().SetPosition({2.0f, 3.0f, 0.0f});
    object.SetActive(false);
    auto& ps = object.AddComponent<ParticleSystem>();
    ps.Settings().shapeArc = 0.0f;  // straight up
    ps.Settings().startSpeed = 5.0f;
    ps.Settings().gravity = {0.0f, -10.0f};
    ps.Settings().bursts = {{0.0f, 1}};
    object.SetActive(true);
    engine.Step();
    ASSERT_EQ(ps.ParticleCount(), 1);
    EXPECT_EQ(ps.Particles()[0].position, (Engine::Vector2{2.0f, 3.0f}));
    engine.StepFrames(10);  // 0.2 s
    const Engine::Particle& p = ps.Particles()[0];
    // 5 - 10 * 0.2 = 3. The exact rise would be 1.0 - 0.2 = 0.8; the wide bounds below leave room
    // for the error of stepwise integration.
    EXPECT_NEAR(p.velocity.y, 3.0f, 1e-4f);
    EXPECT_NEAR(p.position.x, 2.0f, 1e-5f);
    EXPECT_GT(p.position.y, 3.0f + 0.7f);
    EXPECT_LT(p.position.y, 3.0f + 1.0f);
}

TEST_F(ParticleSystemTest, ColourOverLifetimeMultipliesTheStartColour) {
    auto& object = engine.Scene().CreateObject("fade");
    object.SetActive(false);
    auto& ps = object.AddComponent<ParticleSystem>();
    auto& s = ps.Settings();
    s.startColor = Engine::Color{1.0f, 0.5f, 0.0f, 1.0f};
    s.startLifetime = 0.4f;
    s.bursts = {{0.0f, 3}};
    s.useColorOverLifetime = true;
    s.colorOverLifetime = Engine::Gradient::FromTo(Engine::Color::White(), Engine::Color::White().WithAlpha(0.0f));
    object.SetActive(true);
    engine.StepFrames(11);  // 0.2 s: half their life
    ASSERT_EQ(ps.ParticleCount(), 3);
    // Halfway along the gradient alpha is 0.5, times the start alpha of 1. Green stays at 0.5
    // because the gradient is white throughout.
    EXPECT_NEAR(ps.Particles()[0].color.a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(ps.Particles()[0].color.g, 0.5f);
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOutStopAndClearRemovesThemWithTheChildren) {
    auto& root = engine.Scene().CreateObject("laser");
    ParticleSystem& beam = MakeBurst("beam", &root, 6, 1.0f);
    ParticleSystem& sparks = MakeBurst("sparks", &beam.gameObject(), 4, 1.0f);
    engine.Step();

    // Stopping without the children leaves sparks running. Unlike a cycle that ends by itself, an
    // explicit stop ends IsPlaying at once, though six particles are still alive.
    beam.Stop(false);
    EXPECT_FALSE(beam.IsPlaying());
    EXPECT_TRUE(beam.IsAlive());
    EXPECT_TRUE(sparks.IsPlaying());
    engine.StepFrames(5);  // no second burst after the stop
    EXPECT_EQ(beam.ParticleCount(), 6);
    // The first burst of 4 plus the second of 5.
    EXPECT_EQ(sparks.ParticleCount(), 9);

    beam.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(beam.ParticleCount(), 0);
    EXPECT_EQ(sparks.ParticleCount(), 0);
    // Play restarts the children too: sparks emits its first burst of 4 again.
    beam.Play();
    engine.Step();
    EXPECT_EQ(beam.ParticleCount(), 6);
    EXPECT_EQ(sparks.ParticleCount(), 4);
}

TEST_F(ParticleSystemTest, PlayWhilePlayingGoesOnAndClearKeepsEmitting) {
    ParticleSystem& ps = MakeBurst("coin", nullptr, 3, 1.0f);
    engine.Step();
    ps.Play();  // already playing: the cycle goes on
    ps.Clear();
    EXPECT_EQ(ps.ParticleCount(), 0);
    engine.StepFrames(4);
    // Only the second burst is there, since the first was cleared. Had Play restarted the cycle,
    // the first burst of 3 would have come again.
    EXPECT_EQ(ps.ParticleCount(), 5);
    // Emit adds its particles at once, without waiting for a step.
    ps.Emit(2);
    EXPECT_EQ(ps.ParticleCount(), 7);
}

TEST_F(ParticleSystemTest, SimulationRunsOnGameTime) {
    ParticleSystem& ps = MakeBurst("frozen");
    engine.Step();
    const Engine::Vector2 at = ps.Particles()[0].position;
    Engine::Time::SetTimeScale(0.0f);
    // A full second of frames, ten times the particles' lifetime, yet with a time scale of zero
    // nothing ages, moves or bursts.
    engine.StepFrames(50);
    EXPECT_EQ(ps.ParticleCount(), 12);
    EXPECT_EQ(ps.Particles()[0].position, at);
}

TEST_F(ParticleSystemTest, RateEmitsOverTheCycleAndLoopsStartNewCycles) {
    auto make = [&](int maxParticles) -> ParticleSystem& {
        auto& object = engine.Scene().CreateObject("smoke");
        object.SetActive(false);
        auto& ps = object.AddComponent<ParticleSystem>();
        auto& s = ps.Settings();
        s.duration = 0.5f;
        s.looping = true;
        s.rateOverTime = 100.0f;
        s.bursts = {{0.0f, 10}};
        // Longer than the test runs, so no particle dies and the count equals the number emitted.
        s.startLifetime = 10.0f;
        s.maxParticles = maxParticles;
        object.SetActive(true);
        return ps;
    };
    ParticleSystem& free = make(1000);
    ParticleSystem& capped = make(50);
    engine.StepFrames(51);  // 1.02 s: cycles start at 0, 0.5 and 1.0
    // Three bursts of 10 plus 100 per second over 1.02 s, which is 102; one fewer is accepted for
    // rounding.
    EXPECT_GE(free.ParticleCount(), 3 * 10 + 101);
    EXPECT_LE(free.ParticleCount(), 3 * 10 + 102);
    EXPECT_EQ(capped.ParticleCount(), 50);
    EXPECT_TRUE(free.IsEmitting());
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles) {
    ParticleSystem& a = MakeBurst("a");
    ParticleSystem& b = MakeBurst("b");
    // Seeded before the first step, so both effects draw the same random speeds and directions
    // from the start.
    a.SetRandomSeed(7);
    b.SetRandomSeed(7);
    engine.Step();
    ASSERT_EQ(a.ParticleCount(), b.ParticleCount());
    for (int i = 0; i < a.ParticleCount(); ++i) EXPECT_EQ(a.Particles()[i].velocity, b.Particles()[i].velocity);
}

TEST_F(ParticleSystemTest, DisablingStopsAndClears) {
    ParticleSystem& ps = MakeBurst("x");
    engine.Step();
    // Takes effect at once; no step is needed before the counts are read.
    ps.gameObject().SetActive(false);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
}

TEST_F(ParticleSystemTest, LiveParticlesAreDrawnThroughTheCamera) {
    Engine::NullRenderer renderer(100, 100, true);
    Engine::RenderSystem::Current().SetRenderer(&renderer);
    engine.Scene().CreateObject("camera").AddComponent<Engine::Camera>();
    ParticleSystem& ps = MakeBurst("drawn", nullptr, 3, 0.05f);
    // With no speed the particles stay where they are emitted.
    ps.Settings().startSpeed = 0.0f;
    engine.Step();
    EXPECT_GT(renderer.Stats().triangles, 0);
    // Eleven steps in all, 0.22 s, so the second burst at 0.1 s has also outlived its 0.05 s. The
    // triangle count must then fall back to zero, as it covers the latest frame rather than a
    // running total.
    engine.StepFrames(10);
    ASSERT_EQ(ps.ParticleCount(), 0);
    EXPECT_EQ(renderer.Stats().triangles, 0);
}

}  // namespace
