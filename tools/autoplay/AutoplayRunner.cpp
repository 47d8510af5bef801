#include "tools/autoplay/AutoplayRunner.h"

#include <chrono>

#include "engine/core/Runtime.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/GameBounds.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/Pointer.h"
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

float AutoplayRunner::ChooseAngle(float limit) {
    // A degree inside the limit, so that the clamp never decides the shot.
    const float inner = limit > 1.0f ? limit - 1.0f : limit;
    std::uniform_real_distribution<float> angle(-inner, inner);
    return angle(random_);
}

Engine::Vector2 AutoplayRunner::ScreenPointAtAngle(float degrees) const {
    const Engine::Vector3 launcher = Ricolith::Pointer::instance->transform().Position();
    const Engine::Vector2 d = Engine::Vector2::Up().Rotated(degrees);
    const Engine::Vector3 world{launcher.x + d.x * 3.0f, launcher.y + d.y * 3.0f, 0.0f};
    const Engine::Camera* camera = Engine::Camera::Main();
    const Engine::Vector3 s = camera ? camera->WorldToScreenPoint(world) : Engine::Vector3{};
    return {s.x, s.y};
}

bool AutoplayRunner::PlayTurn(int turn, TurnResult& result, std::string& error) {
    result = {};
    result.turn = turn;
    if (Ricolith::GameManager::instance && Ricolith::GameManager::instance->GameState() == Ricolith::GameState::gameover) {
        Ricolith::GameAssets::Get().newGameSessionRequested->Raise();
        result.gameOver = true;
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
