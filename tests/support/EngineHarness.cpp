/*
 * Supplies tests with a disposable folder, a temporary resource root and an engine whose time
 * moves on request. TempDir and ResourceRoot undo in their destructors what their constructors set
 * up. Every way of stepping ends in Step(float), which moves both clocks and then runs one frame.
 */
#include "tests/support/EngineHarness.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <random>
#include <thread>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/systems/StandardSystems.h"

namespace Testing {

TempDir::TempDir() {
    // The process id separates programs running side by side, and the counter separates folders
    // within one.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("ricolith-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code form does not throw on a failed removal, which would end the program from
    // inside a destructor.
    std::filesystem::remove_all(path_, ec);
}

ResourceRoot::ResourceRoot(const std::filesystem::path& root) : previous_(Engine::Resources::Root()) {
    Engine::Resources::SetRoot(root);
}

ResourceRoot::~ResourceRoot() { Engine::Resources::SetRoot(previous_); }

EngineHarness::EngineHarness() : EngineHarness(Options{}) {}

EngineHarness::EngineHarness(Options options)
    : options_(std::move(options)), wallClock_(options_.utcStart, options_.localOffsetHours) {
    Engine::Log::SetConsole(std::getenv("RICOLITH_TEST_LOG") != nullptr);
    Engine::RuntimeOptions ro;
    ro.dataDir = options_.dataDir;
    ro.seed = options_.seed;
    ro.headless = true;
    ro.fixedDeltaTime = options_.fixedDeltaTime;
    // The runtime gets pointers to clocks owned by the harness, so it must not outlive them.
    ro.realClock = &realClock_;
    ro.wallClock = &wallClock_;
    ro.urlOpener = options_.urlOpener;
    runtime_ = std::make_unique<Engine::Runtime>(std::move(ro));
    if (options_.standardSystems) Engine::InstallStandardSystems(*runtime_);
}

// Ends the runtime while the clocks and options are still alive.
EngineHarness::~EngineHarness() { runtime_.reset(); }

void EngineHarness::Step() { Step(options_.frameSeconds); }

void EngineHarness::Step(float seconds) {
    realClock_.Advance(seconds);
    wallClock_.Advance(seconds);
    runtime_->Step(seconds);
}

void EngineHarness::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void EngineHarness::StepSeconds(double seconds) {
    // Rounds up to whole frames; the small allowance keeps a quotient like 30.0000001 at 30
    // instead of 31.
    const int frames = static_cast<int>(std::ceil(seconds / options_.frameSeconds - 1e-6));
    StepFrames(frames);
}

bool EngineHarness::StepUntil(int maxFrames, const std::function<bool()>& predicate, const std::string& what) {
    // Tests once more than it steps, so a maxFrames of 0 still checks the predicate.
    for (int i = 0; i <= maxFrames; ++i) {
        if (predicate()) return true;
        if (i < maxFrames) Step();
    }
    ADD_FAILURE() << "StepUntil ran out after " << maxFrames << " frames" << (what.empty() ? "" : ": " + what);
    return false;
}

bool EngineHarness::StepUntilReal(const std::function<bool()>& predicate, double realSeconds, const std::string& what) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (std::chrono::steady_clock::now() < deadline) {
        if (predicate()) return true;
        Step();
        // Gives other threads real time to work, since simulated frames pass almost instantly.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Catches a condition met during the last step or sleep.
    if (predicate()) return true;
    ADD_FAILURE() << "still waiting after " << realSeconds << " s of real time" << (what.empty() ? "" : ": " + what);
    return false;
}

}  // namespace Testing
