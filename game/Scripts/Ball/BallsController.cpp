/*
 * Tracks the balls in flight from spawn to removal and ends the turn. Spawning takes a ball from
 * the pool, or builds one, and appends it to a list; killing empties its list entry and gives the
 * object back. The turn ends when the list holds no ball and no volley is being fired, so both the
 * last kill and the end of the firing sequence run the same check. Each ball stores its own index
 * in the list, which must be kept right whenever the list closes up.
 */
#include "game/Scripts/Ball/BallsController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "game/Scripts/Ball/Ball.h"
#include "game/Scripts/Ball/BallsContainer.h"
#include "game/Scripts/Pointer.h"

namespace Ricolith {

BallsController::BallsController() { instance = this; }
BallsController::~BallsController() {
    if (instance == this) instance = nullptr;
}

// Emptied entries still take up room in the list, so they are subtracted: 5 entries with 2 taken
// out are 3 balls.
bool BallsController::HasActiveBalls() const { return _activeBalls.size() > _takenOut; }
int BallsController::ActiveBallCount() const { return static_cast<int>(_activeBalls.size() - _takenOut); }

IBall* BallsController::FirstBall() const { return _firstBall.Get(); }

std::vector<Ball*> BallsController::ActiveBalls() const {
    std::vector<Ball*> out;
    for (const auto& b : _activeBalls)
        if (Ball* ball = b.Get()) out.push_back(ball);
    return out;
}

IBall* BallsController::SpawnNewBall(IBall* mainBall) {
    auto* templateBall = dynamic_cast<Ball*>(mainBall);
    if (!templateBall || !Pointer::instance) return nullptr;
    Engine::Transform* container = BallsContainer::instance ? &BallsContainer::instance->transform() : nullptr;
    Engine::ObjectPool* pool = pool_.Get();
    Engine::GameObject* copy = pool ? pool->Take(container) : nullptr;
    // Builds a new ball from the template's path when there is no pool or the pool gives nothing.
    if (!copy) copy = Engine::Instantiate(templateBall->TemplatePath(), container);
    Ball* ball = copy ? copy->GetComponent<Ball>() : nullptr;
    if (!ball) return nullptr;
    const Engine::Vector3 at = Pointer::instance->transform().Position();
    copy->transform().SetPosition({at.x, at.y, 0.0f});
    copy->transform().SetRotation(0.0f);
    // Must come before the append below, which would make this test fail for the first ball as
    // well.
    if (!HasActiveBalls()) _firstBall = ball;
    ball->flightSlot_ = _activeBalls.size();
    _activeBalls.emplace_back(ball);
    return ball;
}

void BallsController::KillBall(IBall* ball) {
    auto* b = dynamic_cast<Ball*>(ball);
    if (!b) return;
    // Taken out first, so that the check at the end no longer counts this ball. Its position is
    // read before PutAway, while the ball is still where it came down.
    TakeOut(*b);
    if (_firstBall.Is(b)) {
        _firstBallPosition = b->transform().Position();
        if (Pointer::instance) Pointer::instance->ShowFirstBallDropPoint(_firstBallPosition);
    }
    PutAway(*b);
    CheckIfAllBallsReturned();
}

void BallsController::PutAway(Ball& ball) {
    if (Engine::ObjectPool* pool = pool_.Get()) pool->Keep(ball.gameObject());
    else Engine::Destroy(&ball.gameObject());
}

void BallsController::TakeOut(Ball& ball) {
    const std::size_t slot = ball.flightSlot_;
    // A ball that is not in the list, or was already taken out, fails this test, so it is not
    // counted twice.
    if (slot >= _activeBalls.size() || !_activeBalls[slot].Is(&ball)) return;
    ball.flightSlot_ = Ball::kNotInFlight;
    _activeBalls[slot].Reset();
    ++_takenOut;
    // With 5 entries, the first two removals return here (2 and 4 are below 5); the third gives 6,
    // so the list shrinks to the 2 balls left and they get slots 0 and 1.
    if (_takenOut * 2 < _activeBalls.size()) return;
    std::erase_if(_activeBalls, [](const Engine::Handle<Ball>& h) { return h.Is(nullptr); });
    _takenOut = 0;
    for (std::size_t i = 0; i < _activeBalls.size(); ++i)
        if (Ball* b = _activeBalls[i].Get()) b->flightSlot_ = i;
}

void BallsController::CheckIfAllBallsReturned() {
    if (HasActiveBalls() || _shootingSequentially) return;
    // The launcher moves before the event is raised, so listeners find it at its new place.
    if (Pointer::instance) Pointer::instance->MoveToBallInstantly(_firstBallPosition);
    if (_allBallsReturnedToPointer) _allBallsReturnedToPointer->Raise();
}

// Empties the field for a new session without moving the launcher or raising the event that ends a
// turn.
void BallsController::ClearBalls() {
    // Newest first, as the list empties from its end; put away together, which for a pool is
    // much faster than one by one.
    std::vector<Engine::GameObject*> going;
    going.reserve(_activeBalls.size());
    constexpr std::size_t kAhead = 8;
    while (!_activeBalls.empty()) {
        // Prefetches the ball 8 places before the one handled now: with 20 entries, index 11 while
        // index 19 is popped.
        if (_activeBalls.size() > kAhead)
            if (const Ball* soon = _activeBalls[_activeBalls.size() - 1 - kAhead].Get()) soon->Prefetch();
        Engine::Handle<Ball> last = _activeBalls.back();
        _activeBalls.pop_back();
        if (last.Is(nullptr)) {
            --_takenOut;
            continue;
        }
        if (Ball* ball = last.Get()) {
            ball->flightSlot_ = Ball::kNotInFlight;
            going.push_back(&ball->gameObject());
        }
    }
    _takenOut = 0;
    if (Engine::ObjectPool* pool = pool_.Get()) {
        pool->Keep(going);
    } else {
        for (Engine::GameObject* object : going) Engine::Destroy(object);
    }
}

void BallsController::OnShootingSequenceCompleted() {
    _shootingSequentially = false;
    // The last ball may have come down while the volley was still being fired, when the check
    // refused to end the turn.
    CheckIfAllBallsReturned();
}

void BallsController::Awake() {
    Engine::ObjectPool* pool = GetComponent<Engine::ObjectPool>();
    pool_ = pool ? pool : &gameObject().AddComponent<Engine::ObjectPool>();
}

void BallsController::OnEnable() {
    if (_newGameSessionStarted)
        subscriptions_.push_back(
            _newGameSessionStarted->Connect(Engine::Action::Bind<&BallsController::ClearBalls>(this)));
    if (_shootingSequenceStarted)
        subscriptions_.push_back(
            _shootingSequenceStarted->Connect(Engine::Action::Bind<&BallsController::OnShootingSequenceStarted>(this)));
    if (_shootingSequenceCompleted)
        subscriptions_.push_back(_shootingSequenceCompleted->Connect(
            Engine::Action::Bind<&BallsController::OnShootingSequenceCompleted>(this)));
}

// OnEnable appends its connections, so without this a second enable would connect the handlers
// twice.
void BallsController::OnDisable() { subscriptions_.clear(); }

}  // namespace Ricolith
