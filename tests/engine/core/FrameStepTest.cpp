/*
 * Drives the engine frame by frame through the test harness and checks what a step does to the
 * clocks, the fixed steps and posted work, and how application notices arrive. Game time follows
 * the time scale and a cap on frame length, while unscaled time follows the full frame length. The
 * random generator is tested here too, without an engine.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/RuntimeSystem.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/support/EngineHarness.h"

#include <thread>

namespace {

struct CountingSystem : Engine::RuntimeSystem {
    int physicsSteps = 0;
    void PhysicsStep(float) override { ++physicsSteps; }
};

TEST(FrameStep, FixedStepsFollowGameTimeAndStopAtTimeScaleZero) {
    Testing::EngineHarness engine;
    auto& counter = engine.Runtime().AddSystem(std::make_unique<CountingSystem>());
    engine.StepFrames(60);  // one second at 60 fps, 0.02 s steps
    // One second of game time divided by 0.02 s gives 50 steps. At time scale 0 game time stands
    // still, so the next 60 frames add none while unscaled time goes on to 2.
    EXPECT_EQ(counter.physicsSteps, 50);
    Engine::Time::SetTimeScale(0.0f);
    engine.StepFrames(60);
    EXPECT_EQ(counter.physicsSteps, 50);
    EXPECT_DOUBLE_EQ(Engine::Time::GameTime(), engine.Runtime().TimeData().gameTime);
    EXPECT_NEAR(Engine::Time::UnscaledTime(), 2.0, 1e-4);
    EXPECT_NEAR(Engine::Time::GameTime(), 1.0, 1e-4);
}

TEST(FrameStep, LongFrameIsCappedBeforeScaling) {
    Testing::EngineHarness engine;
    // Game time takes a third of a second from this frame; unscaled time takes all 5 s.
    engine.Step(5.0f);
    EXPECT_NEAR(Engine::Time::GameTime(), 1.0 / 3.0, 1e-6);
    EXPECT_NEAR(Engine::Time::UnscaledTime(), 5.0, 1e-6);
}

TEST(FrameStep, WorkPostedFromAnotherThreadRunsOnTheMainThreadNextFrame) {
    Testing::EngineHarness engine;
    const auto mainId = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread worker([&] { Engine::MainThreadQueue::Post([&] { ranOn = std::this_thread::get_id(); }); });
    worker.join();
    // The join guarantees that the post has happened, so an empty id here means the work is
    // waiting for a step.
    EXPECT_EQ(ranOn, std::thread::id{});
    engine.Step();
    EXPECT_EQ(ranOn, mainId);
}

TEST(FrameStep, PauseAndQuitNoticesReachComponentsAndSaveThePreferences) {
    Testing::TempDir dir;
    struct Listener : Engine::Component {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    {
        Testing::EngineHarness engine({.dataDir = dir.Path()});
        auto& l = engine.Scene().CreateObject("l").AddComponent<Listener>();
        engine.Runtime().Prefs().SetInt("k", 7);
        engine.Runtime().SendApplicationFocus(false);
        engine.Runtime().SendApplicationPause(true);
        // The change to k must no longer be pending once the pause notice has been sent.
        EXPECT_EQ(engine.Runtime().Prefs().PendingChanges(), 0u);
        engine.Runtime().SendApplicationPause(false);
        engine.Runtime().SendApplicationQuit();
        // Quit is sent twice, yet the component sees it once.
        engine.Runtime().SendApplicationQuit();
        EXPECT_EQ(l.seen, (std::vector<std::string>{"blur", "pause", "resume", "quit"}));
    }
}

TEST(Random, SameSeedGivesTheSameDrawsAndRangesHoldTheirBounds) {
    Engine::Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 100; ++i) first.push_back(Engine::Random::Range(0, 7));
    Engine::Random::InitState(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(Engine::Random::Range(0, 7), first[static_cast<std::size_t>(i)]);
    for (int v : first) EXPECT_TRUE(v >= 0 && v < 7);
    // The integer range leaves out its upper bound, so 0 to 7 draws 0 to 6, but equal bounds give
    // that bound. The float range may reach both ends.
    EXPECT_EQ(Engine::Random::Range(5, 5), 5);
    for (int i = 0; i < 100; ++i) {
        const float f = Engine::Random::Range(-1.0f, 1.0f);
        EXPECT_TRUE(f >= -1.0f && f <= 1.0f);
    }
}

}  // namespace
