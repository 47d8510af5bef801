#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/ScopedConnection.h"
#include "engine/math/Vector3.h"
#include "game/Scripts/Events/FrameworkTypes.h"

namespace Ricolith {

class Ball;
class IBall;

// The balls in flight, in spawn order. Decides where the next turn starts (the first ball of a
// volley to come down) and when the turn is over (no ball left and no volley being fired).
class BallsController final : public Engine::Component {
public:
    static inline BallsController* instance = nullptr;

    BallsController();
    ~BallsController() override;

    bool HasActiveBalls() const;
    int ActiveBallCount() const;
    IBall* FirstBall() const;
    // The balls in flight, transient: valid until the next ball is spawned or taken out.
    std::vector<Ball*> ActiveBalls() const;
    Engine::Vector3 FirstBallPosition() const { return _firstBallPosition; }
    bool IsShootingSequentially() const { return _shootingSequentially; }

    // A copy of the display ball at the launcher, under the balls container.
    IBall* SpawnNewBall(IBall* mainBall);
    void KillBall(IBall* ball);
    void CheckIfAllBallsReturned();
    void ClearBalls();

    // Scene data.
    GameEvent* _newGameSessionStarted = nullptr;
    GameEvent* _allBallsReturnedToPointer = nullptr;
    GameEvent* _shootingSequenceStarted = nullptr;
    GameEvent* _shootingSequenceCompleted = nullptr;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnShootingSequenceStarted() { _shootingSequentially = true; }
    void OnShootingSequenceCompleted();
    void TakeOut(Ball& ball);
    // Out of play at the end of the frame, kept for the next spawn.
    void PutAway(Ball& ball);

    // In spawn order; a ball taken out leaves an empty handle, and the list closes up (in order)
    // once half of it is empty, so that taking out one of thousands costs constant time.
    std::vector<Engine::Handle<Ball>> _activeBalls;
    std::size_t _takenOut = 0;  // the empty handles
    Engine::Handle<Ball> _firstBall;
    Engine::Vector3 _firstBallPosition;
    bool _shootingSequentially = false;
    std::vector<Engine::ScopedConnection> subscriptions_;
    // Balls out of play, reused by the next spawns instead of building new ones.
    Engine::Handle<Engine::ObjectPool> pool_;
};

}  // namespace Ricolith
