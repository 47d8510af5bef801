/*
 * Plays the game from outside by alternating scripted input or button presses with calls to the
 * caller's step function, reading the scene singletons again after each frame. The static
 * predicates nest, TurnOver inside Playable inside Settled, and keep no state, so they can be
 * asked between any two frames. PlayTurn does not wait for a playable board itself, so a caller
 * first runs StepUntilPlayable or StepUntilSettled.
 */
#include "tools/turn_driver/TurnDriver.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/GameBounds.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/GUIScripts/GameOver/GameOverGUI.h"
#include "game/Scripts/GUIScripts/OneMoreChance/OneMoreChanceGUI.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/Row.h"
#include "game/Scripts/RowsManager.h"
#include "game/Scripts/ShootHandler.h"

namespace Tools {

namespace {
// Frames the screens get to open after a lost game.
constexpr int kScreenFrames = 120;
}  // namespace

TurnDriver::TurnDriver(std::function<void()> step, Engine::ScriptedInput& input) : step_(std::move(step)), input_(input) {}

bool TurnDriver::Playable() {
    const auto* manager = Ricolith::GameManager::instance;
    const auto* bounds = Ricolith::GameBounds::instance;
    return manager && manager->IsGameRunning() && bounds && bounds->IsGameBoundsReady() && TurnOver() &&
           Ricolith::Pointer::instance;
}

bool TurnDriver::Settled() {
    if (!Playable()) return false;
    const auto* rows = Ricolith::Scripts::RowsManager::instance;
    // Without a rows manager there is nothing that could slide, so a playable scene counts as
    // settled.
    if (!rows) return true;
    if (rows->IsScrolling()) return false;
    for (const Ricolith::Scripts::Row* row : rows->Rows())
        if (row->IsScrollingDown()) return false;
    return true;
}

// A missing singleton gives false, so an unloaded scene never passes for a finished turn.
bool TurnDriver::TurnOver() {
    const auto* shooter = Ricolith::ShootHandler::instance;
    const auto* balls = Ricolith::BallsController::instance;
    return shooter && balls && !shooter->IsShootingSequentially && !balls->HasActiveBalls();
}

bool TurnDriver::IsGameOver() {
    const auto* manager = Ricolith::GameManager::instance;
    return manager && manager->GameState() == Ricolith::GameState::gameover;
}

bool TurnDriver::StepUntilPlayable(int maxFrames) {
    // The test comes before each step, so a scene that is already playable costs no frame, and a
    // budget of 0 only tests.
    for (int i = 0; i < maxFrames; ++i) {
        if (Playable()) return true;
        step_();
    }
    return Playable();
}

bool TurnDriver::StepUntilSettled(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (Settled()) return true;
        step_();
    }
    return Settled();
}

Engine::Vector2 TurnDriver::ScreenPoint(Engine::Vector2 world) {
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Vector3 s = camera ? camera->WorldToScreenPoint({world.x, world.y, 0.0f}) : Engine::Vector3{};
    return {s.x, s.y};
}

Engine::Vector2 TurnDriver::AimPoint(float degrees, float distance) {
    const Ricolith::Pointer* launcher = Ricolith::Pointer::instance;
    const Engine::Vector3 p = launcher ? launcher->transform().Position() : Engine::Vector3{};
    // With the launcher at (1, -4), 90 degrees turns up into (-1, 0), and the default distance of
    // 3 gives (-2, -4).
    const Engine::Vector2 d = Engine::Vector2::Up().Rotated(degrees);
    return {p.x + d.x * distance, p.y + d.y * distance};
}

// Steps no frame itself: the caller must step afterwards for the game to see the press and
// release.
void TurnDriver::Fire(float degrees) { input_.Press(ScreenPoint(AimPoint(degrees))).Release(); }

TurnRecord TurnDriver::StepUntilTurnOver(int maxFrames) {
    TurnRecord record;
    // TurnOver holds both before the volley starts and after it ends; this flag tells the two
    // apart.
    bool volleySeen = false;
    while (record.frames < maxFrames) {
        step_();
        ++record.frames;
        // Checked first because TurnOver is also false when either is gone, which would be taken
        // for a volley.
        if (!Ricolith::ShootHandler::instance || !Ricolith::BallsController::instance) break;
        if (!TurnOver()) volleySeen = true;
        else if (volleySeen) break;
        if (!volleySeen && IsGameOver()) {
            record.end = TurnEnd::GameOver;
            return record;
        }
        // Frame 60 may still start the volley; frame 61 without one is a refusal. A maxFrames of
        // 60 or less therefore ends as TimedOut instead.
        if (!volleySeen && record.frames > RefusalFrames) {
            record.end = TurnEnd::Refused;
            return record;
        }
    }
    if (record.frames >= maxFrames) {
        record.end = TurnEnd::TimedOut;
        return record;
    }
    // The settling frame is counted too: a volley seen to be over on frame 40 gives 41 frames.
    step_();
    ++record.frames;
    return record;
}

TurnRecord TurnDriver::PlayTurn(float degrees, int maxFrames) {
    Fire(degrees);
    return StepUntilTurnOver(maxFrames);
}

TurnDriver::RestartResult TurnDriver::RestartAfterGameOver() {
    RestartResult result;
    auto* ui = Engine::FindObjectOfType<Ricolith::UIManager>();
    if (!ui) {
        Ricolith::GameAssets::Get().newGameSessionRequested->Raise();
        result.restarted = true;
        return result;
    }
    for (int i = 0; i < kScreenFrames && !ui->IsEntityActive<Ricolith::GameOverGUI>(); ++i) {
        // The button is pressed only once it is interactable, and the step below then lets the
        // game react before the screens are checked again.
        if (auto* chance = Engine::FindObjectOfType<Ricolith::OneMoreChanceGUI>();
            chance && ui->IsEntityActive<Ricolith::OneMoreChanceGUI>() && chance->_gameOverButton &&
            chance->_gameOverButton->IsInteractable()) {
            chance->_gameOverButton->Press();
            result.oneMoreChanceDeclined = true;
        }
        step_();
    }
    auto* gameOver = Engine::FindObjectOfType<Ricolith::GameOverGUI>();
    // Leaves restarted false but keeps oneMoreChanceDeclined, so the caller can tell how far the
    // screens got.
    if (!gameOver || !ui->IsEntityActive<Ricolith::GameOverGUI>() || !gameOver->_restartGameButton) return result;
    gameOver->_restartGameButton->Press();
    step_();
    result.restarted = true;
    return result;
}

}  // namespace Tools
