#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/time/Clocks.h"

namespace Testing {

// A temporary folder removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Points resources at a folder for its lifetime; the root before it comes back afterwards.
class ResourceRoot {
public:
    explicit ResourceRoot(const std::filesystem::path& root);
    ~ResourceRoot();
    ResourceRoot(const ResourceRoot&) = delete;
    ResourceRoot& operator=(const ResourceRoot&) = delete;

private:
    std::filesystem::path previous_;
};

// Builds a headless engine with manual clocks and steps it with exact time.
class EngineHarness {
public:
    struct Options {
        std::filesystem::path dataDir;  // empty: preferences in memory
        float frameSeconds = 1.0f / 60.0f;
        std::uint64_t seed = 1;
        Engine::DateTime utcStart = *Engine::DateTime::FromCivil(2026, 6, 15, 12, 0, 0);
        double localOffsetHours = 0.0;
        float fixedDeltaTime = 0.02f;
        // Input (scripted), HTTP, UI, physics, tweens, animators, particles, audio (null).
        bool standardSystems = true;
        // Null: opened addresses are only recorded, never handed to a browser. Not owned.
        Engine::IUrlOpener* urlOpener = nullptr;
    };

    EngineHarness();
    explicit EngineHarness(Options options);
    ~EngineHarness();

    Engine::Runtime& Runtime() { return *runtime_; }
    Engine::Scene& Scene() { return runtime_->ActiveScene(); }
    Engine::ManualRealClock& RealClock() { return realClock_; }
    Engine::ManualWallClock& WallClock() { return wallClock_; }
    float FrameSeconds() const { return options_.frameSeconds; }

    // One frame of frameSeconds; the real and wall clocks move with it.
    void Step();
    void Step(float seconds);
    void StepFrames(int frames);
    // Whole frames until at least this much unscaled time has passed.
    void StepSeconds(double seconds);
    // Steps until the predicate holds (tested before each frame); a test failure and false when
    // it still fails after maxFrames.
    bool StepUntil(int maxFrames, const std::function<bool()>& predicate, const std::string& what = {});
    // Steps frames a millisecond of real time apart until the predicate holds: for waits on
    // loopback transfers and worker threads. A test failure and false when it still fails after
    // realSeconds of real time.
    bool StepUntilReal(const std::function<bool()>& predicate, double realSeconds, const std::string& what = {});

private:
    Options options_;
    Engine::ManualRealClock realClock_;
    Engine::ManualWallClock wallClock_;
    std::unique_ptr<Engine::Runtime> runtime_;
};

}  // namespace Testing
