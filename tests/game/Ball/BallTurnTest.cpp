/*
 * Follows balls through a whole turn, from spawning one by one, through landing and gliding, to
 * the return that ends the turn, and checks the controller's bookkeeping on the way. Some tests
 * fire a real volley and watch events, positions and the first-ball slot frame by frame; others
 * spawn and kill balls directly to check list order and reuse. A ball has to be spawned, then
 * initialised, then shot. Balls put away are used again under a new instance id, so identity is
 * tracked by id and not by address.
 */
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scripts/Ball/Ball.h"
#include "game/Scripts/Ball/BallMovement.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/GameBounds.h"
#include "game/Scripts/GameManager/MainBall.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/ScoreHandler.h"
#include "game/Scripts/ShootHandler.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "tests/game/support/GameHarness.h"

using Testing::EventCounter;
using Testing::GameHarness;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Gives null for a ball with another kind of movement, which is why several tests assert on the
// result before using it.
Ricolith::BallMovement* MovementOf(Ricolith::Ball* ball) {
    return dynamic_cast<Ricolith::BallMovement*>(ball->Movement());
}

// A copy of the launcher's display ball, as the launcher spawns one.
Ricolith::Ball* Spawn(Ricolith::BallsController& controller) {
    return dynamic_cast<Ricolith::Ball*>(controller.SpawnNewBall(Ricolith::ShootHandler::instance->_mainBall));
}

}  // namespace

TEST(BallsController, TurnRunsFromPressToTheReturnOfTheLastBall) {
    GameHarness game;
    game.WaitUntilPlayable();
    const auto& assets = game.Assets();
    game.Shooter().OverwriteAmmoAmount(5);
    EventCounter started(assets.shootingSequenceStarted);
    EventCounter completed(assets.shootingSequenceCompleted);
    EventCounter returned(assets.allBallsReturnedToPointer);
    const int scoreBefore = game.Score().score();
    const float launcherY = game.Launcher().transform().Position().y;

    game.PressAndRelease(game.AimPoint(25.0f));

    std::vector<double> spawnTimes;
    // Keyed by instance id, because a reused ball keeps its address but counts as a new one.
    std::set<std::uint64_t> seen;
    std::map<std::uint64_t, float> glideDistance;
    bool firstDown = false;
    Engine::Vector3 landing;
    for (int frame = 0; frame < 60 * 40 && returned.Count() == 0; ++frame) {
        game.Step();
        const std::vector<Ricolith::Ball*> balls = game.Balls().ActiveBalls();
        for (Ricolith::Ball* b : balls)
            if (seen.insert(b->InstanceId()).second) spawnTimes.push_back(Engine::Time::GameTime());
        // The slot is also empty before the first spawn, so a ball must have been seen before an
        // empty slot can mean that the first one has landed.
        if (!firstDown && !seen.empty() && game.Balls().FirstBall() == nullptr) {
            firstDown = true;
            landing = game.Balls().FirstBallPosition();
            EXPECT_LT(landing.y, launcherY);
            const Engine::Vector3 marker = game.Launcher().BallsDestinationPosition();
            // The balls gather at the landing x held within the bounds, and at the launcher's
            // height rather than where the ball came down.
            EXPECT_FLOAT_EQ(marker.x, Ricolith::GameBounds::ClampX(landing.x));
            EXPECT_FLOAT_EQ(marker.y, launcherY);
        }
        for (Ricolith::Ball* b : balls) {
            const Ricolith::BallMovement* m = MovementOf(b);
            ASSERT_NE(m, nullptr);
            if (!m->ShouldReturnToPointer() || m->MoveToPointerTime() <= 0.0f) continue;
            // A gliding ball is out of the physics and closes in at 8 units per second at most.
            EXPECT_FALSE(b->Rigidbody()->Simulated());
            const Engine::Vector3 p = b->transform().Position();
            const Engine::Vector3 target = game.Launcher().BallsDestinationPosition();
            const float d = std::hypot(p.x - target.x, p.y - target.y);
            // Needs an earlier distance for the same ball, and a first ball that is down, since
            // the landing is what fixes the target.
            if (auto it = glideDistance.find(b->InstanceId()); it != glideDistance.end() && firstDown) {
                // At 8 units per second a ball may close in by at most 8/60, about 0.133 units, in
                // a frame.
                EXPECT_LE(it->second - d, Ricolith::BallMovement::PointerReturnVelocity * kFrame + 1e-4);
            }
            glideDistance[b->InstanceId()] = d;
        }
        // Within the very frame that reports the return, the shooter and the controller must
        // already be idle, as listeners may start the next turn from there.
        if (returned.Count() == 1) {
            EXPECT_FALSE(game.Shooter().IsShootingSequentially);
            EXPECT_FALSE(game.Balls().HasActiveBalls());
        }
    }

    ASSERT_EQ(returned.Count(), 1);
    ASSERT_EQ(spawnTimes.size(), 5u);
    // Spawns fall on frame boundaries, so a gap of 0.1 seconds can be off by up to one frame,
    // about 0.017.
    for (std::size_t i = 1; i < spawnTimes.size(); ++i)
        EXPECT_NEAR(spawnTimes[i] - spawnTimes[i - 1], 0.1, kFrame + 1e-6) << "ball " << i;
    EXPECT_EQ(started.Count(), 1);
    EXPECT_EQ(completed.Count(), 1);
    EXPECT_TRUE(firstDown);
    EXPECT_FALSE(glideDistance.empty()) << "the later balls glide to the landing point";
    EXPECT_FLOAT_EQ(game.Launcher().transform().Position().x, Ricolith::GameBounds::ClampX(landing.x));
    EXPECT_TRUE(Ricolith::MainBall::instance->gameObject().ActiveSelf());
    // The score is read one frame after the return, which leaves the turn's follow-up work time to
    // run.
    game.Step();
    EXPECT_EQ(game.Score().score(), scoreBefore + 1);
    EXPECT_EQ(assets.remainingBallsToShootSequentially->Value(), 5);
}

TEST(BallsController, TurnWaitsForTheVolleyWhenTheFirstBallIsBackEarly) {
    GameHarness game;
    game.WaitUntilPlayable();
    const auto& assets = game.Assets();
    // Forty balls 0.1 seconds apart take about 3.9 seconds to fire, long enough for the first,
    // shot straight up, to be back while others are still leaving.
    game.Shooter().OverwriteAmmoAmount(40);
    EventCounter completed(assets.shootingSequenceCompleted);
    EventCounter returned(assets.allBallsReturnedToPointer);

    game.PressAndRelease(game.AimPoint(0.0f));
    bool firstBackDuringVolley = false;
    for (int frame = 0; frame < 60 * 60 && returned.Count() == 0; ++frame) {
        game.Step();
        // All three must hold in one frame: still shooting, first ball down, others in flight.
        // Without such a frame the test would prove nothing about waiting.
        if (game.Shooter().IsShootingSequentially && game.Balls().FirstBall() == nullptr &&
            game.Balls().HasActiveBalls())
            firstBackDuringVolley = true;
        // Checked in each frame, so a return reported before the volley completes fails even if
        // the final counts are right.
        if (completed.Count() == 0) {
            EXPECT_EQ(returned.Count(), 0);
        }
    }
    EXPECT_TRUE(firstBackDuringVolley);
    EXPECT_EQ(completed.Count(), 1);
    EXPECT_EQ(returned.Count(), 1);
}

TEST(BallsController, ReturnRequestCutsTheVolleyShortAndCallsEveryBallHome) {
    GameHarness game;
    game.WaitUntilPlayable();
    const auto& assets = game.Assets();
    game.Shooter().OverwriteAmmoAmount(10);
    EventCounter completed(assets.shootingSequenceCompleted);
    EventCounter returned(assets.allBallsReturnedToPointer);

    game.PressAndRelease(game.AimPoint(-30.0f));
    game.StepUntil(120, [&] { return game.Balls().ActiveBallCount() == 3; }, "three balls out");
    assets.returnBallsRequestedByPlayer->Raise();
    // No step since the raise: the volley is cut short inside the event call, and it still counts
    // as completed.
    EXPECT_FALSE(game.Shooter().IsShootingSequentially);
    EXPECT_EQ(completed.Count(), 1);
    game.Step();
    for (Ricolith::Ball* b : game.Balls().ActiveBalls()) EXPECT_TRUE(MovementOf(b)->ShouldReturnToPointer());

    int most = 0;
    game.StepUntil(
        60 * 3,
        [&] {
            // The peak is sampled as the wait goes on, so a fourth ball fired late would show even
            // if it were home by the end.
            most = std::max(most, game.Balls().ActiveBallCount());
            return returned.Count() == 1;
        },
        "every ball glides home");
    EXPECT_LE(most, 3) << "no ball is fired after the request";
    EXPECT_EQ(completed.Count(), 1);
    // The counter goes back to the full ten, although just three balls were fired.
    EXPECT_EQ(assets.remainingBallsToShootSequentially->Value(), 10);

    game.StepSeconds(0.5);
    // A volley cut short still ends as one turn, with a single interstitial request.
    EXPECT_EQ(game.Ads().InterstitialRequestCount(), 1u);
}

TEST(BallsController, BallsTakenOutInAnyOrderLeaveTheOthersInSpawnOrder) {
    GameHarness game;
    game.WaitUntilPlayable();
    Ricolith::BallsController& controller = game.Balls();
    std::vector<Ricolith::Ball*> spawned;
    for (int i = 0; i < 8; ++i) spawned.push_back(Spawn(controller));
    ASSERT_EQ(controller.ActiveBallCount(), 8);
    // The slot belongs to the earliest ball of the volley.
    EXPECT_EQ(controller.FirstBall(), spawned[0]);

    // Enough to close up the list on the way.
    for (int i : {5, 0, 6, 2, 7}) controller.KillBall(spawned[static_cast<std::size_t>(i)]);
    EXPECT_EQ(controller.ActiveBalls(), (std::vector<Ricolith::Ball*>{spawned[1], spawned[3], spawned[4]}));
    EXPECT_EQ(controller.ActiveBallCount(), 3);
    // Killing ball 0 empties the slot, and ball 1 is not promoted into it. Otherwise the landing
    // point would be taken from a later ball.
    EXPECT_EQ(controller.FirstBall(), nullptr) << "the first ball came down";

    // Spawned after the gaps were made, it must still go to the end of the list and not into a
    // freed place.
    auto* late = Spawn(controller);
    controller.KillBall(spawned[3]);
    EXPECT_EQ(controller.ActiveBalls(), (std::vector<Ricolith::Ball*>{spawned[1], spawned[4], late}));

    controller.ClearBalls();
    game.Step();
    EXPECT_FALSE(controller.HasActiveBalls());
    EXPECT_EQ(controller.ActiveBallCount(), 0);
    EXPECT_TRUE(controller.ActiveBalls().empty());
    auto* next = Spawn(controller);
    // Clearing the balls reopens the first-ball slot, which stays closed after a mere landing.
    EXPECT_EQ(controller.FirstBall(), next) << "a new volley's first ball";
    controller.ClearBalls();
}

TEST(BallsController, ABallPutAwayComesBackAsANewBallAtTheEndOfTheLine) {
    GameHarness game;
    game.WaitUntilPlayable();
    Ricolith::BallsController& controller = game.Balls();
    std::vector<Ricolith::Ball*> spawned;
    for (int i = 0; i < 3; ++i) {
        spawned.push_back(Spawn(controller));
        spawned.back()->Init();
        spawned.back()->Shoot(10.0f * static_cast<float>(i));
    }
    game.StepFrames(20);
    // Id and object count are noted before the kill, since the same object will soon carry another
    // id.
    const std::uint64_t firstId = spawned[0]->InstanceId();
    const std::size_t objects = Engine::Runtime::Current().ActiveScene().ObjectCount();
    controller.KillBall(spawned[0]);
    // Killed between frames: at once.
    EXPECT_EQ(controller.FirstBall(), nullptr);

    auto* again = Spawn(controller);
    // An ASSERT, as the checks below compare the old and new life of one object.
    ASSERT_EQ(again, spawned[0]) << "the ball put away is used again";
    EXPECT_EQ(Engine::Runtime::Current().ActiveScene().ObjectCount(), objects) << "nothing new was built";
    EXPECT_NE(again->InstanceId(), firstId) << "it counts as a new ball";
    EXPECT_EQ(controller.ActiveBalls(), (std::vector<Ricolith::Ball*>{spawned[1], spawned[2], again}));
    // The volley's first ball has already been down, so a ball spawned later does not take its
    // slot.
    EXPECT_NE(controller.FirstBall(), again);
    EXPECT_FALSE(again->Rigidbody()->Simulated()) << "out of the simulation until launched";
    const Engine::Vector3 launcher = game.Launcher().transform().Position();
    EXPECT_FLOAT_EQ(again->transform().Position().x, launcher.x);
    EXPECT_FLOAT_EQ(again->transform().Position().y, launcher.y);

    // Init has to wipe what the earlier flight left behind: the return flag, the glide time and
    // the velocity. It also puts the body back into the simulation, so a shot needs it first.
    again->Init();
    const Ricolith::BallMovement* m = MovementOf(again);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->ShouldReturnToPointer());
    EXPECT_EQ(m->MoveToPointerTime(), 0.0f);
    EXPECT_TRUE(again->Rigidbody()->Simulated());
    EXPECT_EQ(again->Rigidbody()->Velocity(), Engine::Vector2{});
    again->Shoot(0.0f);
    game.StepFrames(3);  // at least one physics step
    EXPECT_GT(again->Rigidbody()->Velocity().y, 0.0f) << "launched like a new ball";

    // A call home reaches the balls in flight only; then a new game puts every ball away.
    game.Assets().returnBallsRequestedByPlayer->Raise();
    // The flag is set within the event call itself, with no step in between.
    EXPECT_TRUE(MovementOf(again)->ShouldReturnToPointer());
    controller.ClearBalls();
    EXPECT_FALSE(controller.HasActiveBalls());
    // The three balls had just been called home, so a flag that survived Init would send them back
    // as soon as they were fired.
    for (int i = 0; i < 3; ++i) {
        auto* b = Spawn(controller);
        b->Init();
        EXPECT_FALSE(MovementOf(b)->ShouldReturnToPointer());
    }
    // Still the count from the start: the three new balls all came from those put away.
    EXPECT_EQ(Engine::Runtime::Current().ActiveScene().ObjectCount(), objects);
    controller.ClearBalls();
}
