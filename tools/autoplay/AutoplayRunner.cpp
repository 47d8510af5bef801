#include "tools/autoplay/AutoplayRunner.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Runtime.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/GameBounds.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scripts/Brick.h"
#include "game/Scripts/GUIScripts/GameOver/GameOverGUI.h"
#include "game/Scripts/GUIScripts/OneMoreChance/OneMoreChanceGUI.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "engine/ui/Button.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/RowObject.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/ShootHandler.h"

namespace Autoplay {

namespace {
bool Playable() {
    const auto* manager = Ricolith::GameManager::instance;
    const auto* bounds = Ricolith::GameBounds::instance;
    const auto* shooter = Ricolith::ShootHandler::instance;
    const auto* balls = Ricolith::BallsController::instance;
    return manager && manager->IsGameRunning() && bounds && bounds->IsGameBoundsReady() && shooter &&
           !shooter->IsShootingSequentially && balls && !balls->HasActiveBalls() && Ricolith::Pointer::instance;
}
}  // namespace

AutoplayRunner::AutoplayRunner(Engine::Runtime& runtime, Engine::ScriptedInput& input, const AutoplayOptions& options)
    : runtime_(runtime), input_(input), options_(options), random_(options.seed ^ 0x9E3779B97F4A7C15ull) {}

void AutoplayRunner::Step() { runtime_.Step(FrameSeconds); }

bool AutoplayRunner::WaitUntilPlayable(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (Playable()) return true;
        Step();
    }
    return Playable();
}

float AutoplayRunner::ValueOfAngle(float degrees) const {
    using Type = Ricolith::Scripts::RowObject::ObjectType;
    const Engine::Vector3 launcher = Ricolith::Pointer::instance->transform().Position();
    const Engine::Vector2 d = Engine::Vector2::Up().Rotated(degrees);
    // From just past the bottom trigger above the launcher, so that the cast does not stop there.
    const Engine::Vector2 from{launcher.x + d.x * 0.5f, launcher.y + d.y * 0.5f};
    const Engine::RaycastHit2D hit =
        Engine::Physics2D::CircleCast(from, 0.1f, d, 40.0f, ~(1u << static_cast<unsigned>(Ricolith::BallLayer)));
    if (!hit) return 0.0f;
    const auto* object = hit.collider->GetComponent<Ricolith::Scripts::RowObject>();
    if (!object) return 0.0f;
    switch (object->objectType) {
        case Type::PLUS: return 30.0f;
        case Type::COIN: return 20.0f;
        case Type::HORIZONTALBONUS:
        case Type::VERTICALBONUS: return 15.0f;
        case Type::BRICK: return 10.0f + (5.0f - hit.point.y) * 2.0f;
        default: return 1.0f;
    }
}

float AutoplayRunner::ChooseAngle(float limit) {
    // A degree inside the limit, so that the clamp never decides the shot.
    const float inner = limit > 1.0f ? limit - 1.0f : limit;
    std::uniform_real_distribution<float> jitter(-1.5f, 1.5f);
    float best = 0.0f;
    float bestValue = -1.0f;
    for (float a = -inner; a <= inner; a += 3.0f) {
        const float candidate = std::clamp(a + jitter(random_), -inner, inner);
        const float value = ValueOfAngle(candidate);
        if (value > bestValue) {
            bestValue = value;
            best = candidate;
        }
    }
    return best;
}

Engine::Vector2 AutoplayRunner::ScreenPointAtAngle(float degrees) const {
    const Engine::Vector3 launcher = Ricolith::Pointer::instance->transform().Position();
    const Engine::Vector2 d = Engine::Vector2::Up().Rotated(degrees);
    const Engine::Vector3 world{launcher.x + d.x * 3.0f, launcher.y + d.y * 3.0f, 0.0f};
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Vector3 s = camera ? camera->WorldToScreenPoint(world) : Engine::Vector3{};
    return {s.x, s.y};
}

bool AutoplayRunner::RestartAfterGameOver(TurnResult& result, std::string& error) {
    auto* ui = Engine::FindObjectOfType<Ricolith::UIManager>();
    if (!ui) {
        Ricolith::GameAssets::Get().newGameSessionRequested->Raise();
        return true;
    }
    // Up to 2 s for the screens to open (and the countdown's buttons to become usable).
    for (int i = 0; i < 120 && !ui->IsEntityActive<Ricolith::GameOverGUI>(); ++i) {
        if (auto* chance = Engine::FindObjectOfType<Ricolith::OneMoreChanceGUI>();
            chance && ui->IsEntityActive<Ricolith::OneMoreChanceGUI>() && chance->_gameOverButton &&
            chance->_gameOverButton->IsInteractable()) {
            chance->_gameOverButton->Press();
            result.oneMoreChanceDeclined = true;
        }
        Step();
    }
    auto* gameOver = Engine::FindObjectOfType<Ricolith::GameOverGUI>();
    if (!gameOver || !ui->IsEntityActive<Ricolith::GameOverGUI>() || !gameOver->_restartGameButton) {
        error = "the game-over screen did not open";
        return false;
    }
    gameOver->_restartGameButton->Press();
    Step();
    return true;
}

bool AutoplayRunner::PlayTurn(int turn, TurnResult& result, std::string& error) {
    result = {};
    result.turn = turn;
    if (Ricolith::GameManager::instance && Ricolith::GameManager::instance->GameState() == Ricolith::GameState::gameover) {
        result.gameOver = true;
        if (!RestartAfterGameOver(result, error)) return false;
    }
    if (!WaitUntilPlayable(600)) {
        error = "no playable turn within 10 s of game time";
        return false;
    }
    const auto started = std::chrono::steady_clock::now();
    const float angle = ChooseAngle(Ricolith::Pointer::instance->GetRotationLimit());
    input_.Press(ScreenPointAtAngle(angle)).Release();

    int frames = 0;
    bool volleySeen = false;
    while (frames < options_.maxTurnFrames) {
        Step();
        ++frames;
        const auto* shooter = Ricolith::ShootHandler::instance;
        const auto* balls = Ricolith::BallsController::instance;
        if (!shooter || !balls) break;
        if (shooter->IsShootingSequentially || balls->HasActiveBalls()) volleySeen = true;
        else if (volleySeen) break;
        if (!volleySeen && frames > 60) {
            error = "the shot was refused";
            return false;
        }
    }
    result.frames = frames;
    result.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    if (frames >= options_.maxTurnFrames) {
        error = "the turn did not end within " + std::to_string(options_.maxTurnFrames) + " frames";
        return false;
    }
    // Let the turn's end (row step, score) settle before reading it.
    Step();
    ++result.frames;
    const auto* score = Ricolith::Scripts::ScoreHandler::instance;
    result.score = score ? score->score() : 0;
    result.balls = Ricolith::ShootHandler::instance ? Ricolith::ShootHandler::instance->ammos() : 0;
    return true;
}

}  // namespace Autoplay
