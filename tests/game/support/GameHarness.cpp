/*
 * Brings up the gameplay scene inside a test engine and lets a test step it, fire shots and reach
 * its controllers. The constructor fixes the order: engine, screen and input, then services and
 * scene registration, then preferences, and the scene load last. Aiming, playing turns and the
 * waiting conditions come from the shared turn driver, which advances this harness's own engine.
 * The accessors at the end dereference the singletons unchecked, so those objects must exist when
 * they are called.
 */
#include "tests/game/support/GameHarness.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/device/Screen.h"
#include "engine/input/InputSystem.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/GameBounds.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/ShootHandler.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "tools/turn_driver/GameplayServices.h"

namespace Testing {

namespace {
// Frames and physics steps differ in length: 0.1 s of play is six frames but five physics steps.
EngineHarness::Options EngineOptions(const GameHarness::Options& o) {
    EngineHarness::Options e;
    e.dataDir = o.dataDir;
    e.seed = o.seed;
    e.frameSeconds = 1.0f / 60.0f;
    e.fixedDeltaTime = 0.02f;
    return e;
}

// The harness's engine is running when this is called: its input system is the current one.
Engine::ScriptedInput& InstallInput(EngineHarness&) {
    // Screen settings outlive a harness, so a profile applied by an earlier test would otherwise
    // carry over into this one.
    Engine::Screen::Reset();
    // The clamp rectangle is measured once per process; each harness stands for a new process.
    Ricolith::GameBounds::isWorldPosSet = false;
    Ricolith::GameBounds::isClamped = false;
    return Engine::InputSystem::Current().Scripted();
}
}  // namespace

EventCounter::EventCounter(Ricolith::GameEvent* event) : event_(event) {
    // The action is kept as a member because the destructor needs the same one to unsubscribe. It
    // captures this, so the counter must stay at one address, which is why it cannot be copied.
    action_ = Engine::Action([this] {
        ++count_;
        lastGameTime_ = Engine::Time::GameTime();
    });
    event_->AddListener(action_);
}

// Without this the event would go on calling into a destroyed counter. The event must therefore
// outlive the counter.
EventCounter::~EventCounter() { event_->RemoveListener(action_); }

GameHarness::GameHarness() : GameHarness(Options{}) {}

// Members are initialised in the order the class declares them, so the engine already runs when
// the input is fetched from it. The engine reads options_, not the parameter, which has been moved
// from by then.
GameHarness::GameHarness(Options options)
    : options_(std::move(options)),
      engine_(EngineOptions(options_)),
      input_(&InstallInput(engine_)),
      driver_([this] { engine_.Step(); }, *input_) {
    Tools::StartGameplayServices();
    Ricolith::RegisterGameScenes(engine_.Runtime());
    const int variantId = options_.variant == GameVariant::NewFeature ? 1 : 0;
    const std::string scene = Ricolith::SelectGameplayScene(variantId);
    // Set before the hook runs, so beforeLoad has the last word. With playTutorial the flag is
    // left as it is, and a value cached by an earlier test must be cleared in the hook.
    if (!options_.playTutorial) OvKit::PlayerPrefsManagerCached::SetBool("isTutorial2Completed", true);
    if (options_.beforeLoad) options_.beforeLoad();
    // No frame is stepped here; a test calls WaitUntilPlayable before its first shot.
    engine_.Runtime().Scenes().LoadScene(scene);
}

GameHarness::~GameHarness() = default;

const Ricolith::GameAssets& GameHarness::Assets() const { return Ricolith::GameAssets::Get(); }

void GameHarness::WaitUntilPlayable() {
    StepUntil(120, &Tools::TurnDriver::Playable, "the game runs on a measured field and no ball is in flight");
}

bool GameHarness::WaitUntilTurnOver(int maxFrames) {
    return StepUntil(maxFrames, &Tools::TurnDriver::TurnOver, "the volley is over and every ball is back");
}

Tools::TurnRecord GameHarness::PlayTurn(float degrees, int maxFrames) {
    // A turn that ends abnormally is reported as a failure, but its record is still returned for
    // the caller to inspect.
    const Tools::TurnRecord record = driver_.PlayTurn(degrees, maxFrames);
    EXPECT_EQ(record.end, Tools::TurnEnd::Over) << "the turn at " << degrees << " degrees ends normally";
    return record;
}

Engine::Vector2 GameHarness::ScreenPoint(Engine::Vector2 world) const { return Tools::TurnDriver::ScreenPoint(world); }

// Steps no frames itself, so the shot takes effect only as the caller steps on.
void GameHarness::PressAndRelease(Engine::Vector2 world) { input_->Press(ScreenPoint(world)).Release(); }

Engine::Vector2 GameHarness::AimPoint(float degrees, float distance) const {
    return Tools::TurnDriver::AimPoint(degrees, distance);
}

Ricolith::GameManager& GameHarness::Manager() const { return *Ricolith::GameManager::instance; }
Ricolith::ShootHandler& GameHarness::Shooter() const { return *Ricolith::ShootHandler::instance; }
Ricolith::BallsController& GameHarness::Balls() const { return *Ricolith::BallsController::instance; }
Ricolith::Pointer& GameHarness::Launcher() const { return *Ricolith::Pointer::instance; }
Ricolith::Scripts::ScoreHandler& GameHarness::Score() const { return *Ricolith::Scripts::ScoreHandler::instance; }
AdNetworksManager& GameHarness::Ads() const { return *AdNetworksManager::instance(); }

}  // namespace Testing
