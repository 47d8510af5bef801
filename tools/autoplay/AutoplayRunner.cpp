/*
 * Plays the game one turn at a time by choosing an angle, handing the shot to the turn driver and
 * collecting the outcome. The frames stepped by the driver, the chance taker and the runner itself
 * all pass through one FrameTimer, so its record covers the whole run. A game over is dealt with
 * at the start of the following PlayTurn, first by trying for one more chance and otherwise by a
 * restart.
 */
#include "tools/autoplay/AutoplayRunner.h"

#include <algorithm>
#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/RowObject.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/ShootHandler.h"

namespace Autoplay {

// The callbacks capture this, so the runner must stay at its address while they are in use. The
// seed is mixed with a different constant than in ChanceTaker, so aiming and ad answers draw
// separate sequences from one seed.
AutoplayRunner::AutoplayRunner(Engine::Runtime& runtime, Engine::ScriptedInput& input, const AutoplayOptions& options)
    : runtime_(runtime),
      timer_(runtime,
             [] {
                 const auto* balls = Ricolith::BallsController::instance;
                 return balls ? balls->ActiveBallCount() : 0;
             }),
      driver_([this] { timer_.Step(FrameSeconds); }, input),
      options_(options),
      random_(options.seed ^ 0x9E3779B97F4A7C15ull) {}

void AutoplayRunner::TakeChances(Platform::AdMediation::ScriptedMediationSdk& ads, const std::string& rewardedUnitId) {
    chances_ = std::make_unique<ChanceTaker>(ads, rewardedUnitId, options_.ChanceShare(), options_.seed,
                                             [this] { timer_.Step(FrameSeconds); });
    // Answers loads that were requested before the bot took over the ad network's part.
    chances_->AnswerLoads();
}

bool AutoplayRunner::WaitUntilPlayable(int maxFrames) { return driver_.StepUntilPlayable(maxFrames); }

void AutoplayRunner::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) timer_.Step(FrameSeconds);
}

float AutoplayRunner::ValueOfAngle(float degrees) const {
    using Type = Ricolith::Scripts::RowObject::ObjectType;
    const Engine::Vector3 launcher = Ricolith::Pointer::instance->transform().Position();
    const Engine::Vector2 d = Engine::Vector2::Up().Rotated(degrees);
    // From just past the bottom trigger above the launcher, so that the cast does not stop there.
    const Engine::Vector2 from{launcher.x + d.x * 0.5f, launcher.y + d.y * 0.5f};
    // The mask leaves out the ball layer, so balls cannot block the cast.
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
        // Lower bricks are worth more: a hit at y = -3 gives 10 + 8 * 2 = 26, above a coin's 20,
        // and one at y = 0 gives 20.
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
    // A limit of 70 gives an inner limit of 69 and 47 candidates, 3 degrees apart before the
    // jitter. The clamp keeps jittered end angles inside. Only a strictly better value replaces
    // the best, so the first of several equals wins.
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

bool AutoplayRunner::PlayTurn(int turn, TurnResult& result, std::string& error) {
    result = {};
    result.turn = turn;
    timer_.SetTurn(turn);
    if (chances_) chances_->AnswerLoads();
    // When the offer is not taken or its answer does not let play go on, control falls to the next
    // branch, which restarts the game if it is still over.
    if (Tools::TurnDriver::IsGameOver() && chances_ && chances_->TryTakeOffer()) {
        result.oneMoreChanceUsed = true;
    } else if (Tools::TurnDriver::IsGameOver()) {
        result.gameOver = true;
        const Tools::TurnDriver::RestartResult restart = driver_.RestartAfterGameOver();
        result.oneMoreChanceDeclined = restart.oneMoreChanceDeclined;
        if (!restart.restarted) {
            error = "the game-over screen did not open";
            return false;
        }
    }
    // The limit of 600 frames at 1/60 s is the 10 s named in the error. Aiming has to wait for
    // this, since it reads the pointer's position and limit.
    if (!driver_.StepUntilPlayable(600)) {
        error = "no playable turn within 10 s of game time";
        return false;
    }
    // The clock starts before the angle is chosen, so the milliseconds include the aiming casts.
    const auto started = std::chrono::steady_clock::now();
    const float angle = ChooseAngle(Ricolith::Pointer::instance->GetRotationLimit());
    const Tools::TurnRecord record = driver_.PlayTurn(angle, options_.maxTurnFrames);
    result.frames = record.frames;
    result.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    switch (record.end) {
        case Tools::TurnEnd::Over:
        // Losing still counts as a played turn; the next call handles the game over.
        case Tools::TurnEnd::GameOver: break;
        case Tools::TurnEnd::Refused: error = "the shot was refused"; return false;
        case Tools::TurnEnd::TimedOut:
            error = "the turn did not end within " + std::to_string(options_.maxTurnFrames) + " frames";
            return false;
    }
    // Reached only after a finished turn, so a refused or timed-out one leaves score and balls at
    // 0.
    const auto* score = Ricolith::Scripts::ScoreHandler::instance;
    result.score = score ? score->score() : 0;
    result.balls = Ricolith::ShootHandler::instance ? Ricolith::ShootHandler::instance->ammos() : 0;
    return true;
}

}  // namespace Autoplay
