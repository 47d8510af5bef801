#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/input/ScriptedInput.h"
#include "game/Scripts/Events/FrameworkTypes.h"
#include "engine/math/Vector2.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tools/turn_driver/TurnDriver.h"

class AdNetworksManager;

namespace Ricolith {
class BallsController;
class GameManager;
class Pointer;
class ShootHandler;
struct GameAssets;
namespace Scripts {
class ScoreHandler;
}
}  // namespace Ricolith

namespace Testing {

// Counts the raises of an event asset (and the game time of the last) while it lives.
class EventCounter {
public:
    explicit EventCounter(Ricolith::GameEvent* event);
    ~EventCounter();
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int Count() const { return count_; }
    double LastGameTime() const { return lastGameTime_; }

private:
    Ricolith::GameEvent* event_;
    Engine::Action action_;
    int count_ = 0;
    double lastGameTime_ = -1.0;
};

enum class GameVariant { NewFeature, Legacy };

// The real gameplay scene, headless: the game's services, the scene of the chosen variant, a
// scripted pointer, exact 1/60 s frames and 0.02 s physics steps.
class GameHarness {
public:
    struct Options {
        GameVariant variant = GameVariant::NewFeature;
        std::uint64_t seed = 1;
        // Empty: preferences in memory.
        std::filesystem::path dataDir;
        // Runs before the scene loads (preferences to seed, settings to change).
        std::function<void()> beforeLoad;
        // False: the first-game tutorial is marked completed before the scene loads, so that the
        // first game plays normal rows.
        bool playTutorial = false;
    };

    GameHarness();
    explicit GameHarness(Options options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    EngineHarness& Engine() { return engine_; }
    Engine::Runtime& Runtime() { return engine_.Runtime(); }
    Engine::ScriptedInput& Input() { return *input_; }
    const Ricolith::GameAssets& Assets() const;

    void Step() { engine_.Step(); }
    void StepFrames(int frames) { engine_.StepFrames(frames); }
    void StepSeconds(double seconds) { engine_.StepSeconds(seconds); }
    bool StepUntil(int maxFrames, const std::function<bool()>& predicate, const std::string& what = {}) {
        return engine_.StepUntil(maxFrames, predicate, what);
    }
    // The shared turn driver, stepping this harness's exact frames.
    Tools::TurnDriver& Driver() { return driver_; }
    // Steps until a shot can be taken: a game runs on a measured field and no ball is in flight.
    void WaitUntilPlayable();
    // Steps until no volley runs and no ball is in flight; false (and a failure) after maxFrames.
    bool WaitUntilTurnOver(int maxFrames = 60 * 120);
    // Fires at the angle and steps until the turn is over (a failure unless it ends normally).
    Tools::TurnRecord PlayTurn(float degrees, int maxFrames = 60 * 120);

    // The screen pixel (bottom-left origin) that shows a world point through the main camera.
    Engine::Vector2 ScreenPoint(Engine::Vector2 world) const;
    // Press at the world point, release on the next frame.
    void PressAndRelease(Engine::Vector2 world);
    // A world point one unit from the launcher at this angle (degrees, 0 straight up, positive
    // to the left).
    Engine::Vector2 AimPoint(float degrees, float distance = 3.0f) const;

    Ricolith::GameManager& Manager() const;
    Ricolith::ShootHandler& Shooter() const;
    Ricolith::BallsController& Balls() const;
    Ricolith::Pointer& Launcher() const;
    Ricolith::Scripts::ScoreHandler& Score() const;
    AdNetworksManager& Ads() const;

private:
    Options options_;
    EngineHarness engine_;
    // After the engine, so that the kit's services are disposed while it still runs.
    KitState kit_;
    Engine::ScriptedInput* input_ = nullptr;
    Tools::TurnDriver driver_;
};

}  // namespace Testing
