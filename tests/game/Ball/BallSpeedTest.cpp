/*
 * Measures ball speed in real flight: the launch push, the growth per second with its cap, and the
 * single speed-up of the legacy variant. The tests fire through the normal aim and release, wait
 * until a ball is active, and then read its rigid body as time is stepped. The legacy and
 * new-feature tests also listen to the speed-up event, the first expecting one raise in a whole
 * turn and the second none.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scripts/Ball/Ball.h"
#include "game/Scripts/Ball/BallMovement.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/ShootHandler.h"
#include "tests/game/support/GameHarness.h"

using Testing::GameHarness;
using Testing::GameVariant;

namespace {

// Counts the legacy speed-up raises and keeps the last multiplier.
struct SpeedUpListener {
    // The delegate captures this and is kept as a member, so the destructor can unregister the
    // same one. Declare the listener after the game, so that it is destroyed while the event still
    // exists.
    explicit SpeedUpListener(Ricolith::FloatGameEvent* e) : event(e) {
        callback = Engine::Delegate<void(float)>([this](float m) {
            ++count;
            multiplier = m;
        });
        event->AddListener(callback);
    }
    ~SpeedUpListener() { event->RemoveListener(callback); }
    Ricolith::FloatGameEvent* event;
    Engine::Delegate<void(float)> callback;
    int count = 0;
    float multiplier = 0.0f;
};

}  // namespace

TEST(BallMovement, LaunchSpeedIsTheForceOverOnePhysicsStep) {
    GameHarness game;
    game.WaitUntilPlayable();
    game.PressAndRelease(game.AimPoint(30.0f));
    game.StepUntil(10, [&] { return game.Balls().HasActiveBalls(); }, "the ball is fired");
    Ricolith::Ball* ball = game.Balls().ActiveBalls().front();
    // A ball is listed as active before the physics step that pushes it, so its speed is still
    // zero at first. One step of growth is 1.35^0.02, about 1.006, which turns 8 into 8.05 and
    // stays within the one percent allowed below.
    game.StepUntil(10, [&] { return ball->Rigidbody()->Velocity().Magnitude() > 0.0f; }, "the push");
    // 400 x 0.02 s / mass 1, then at most one step of growth.
    EXPECT_NEAR(ball->Rigidbody()->Velocity().Magnitude(), 8.0f, 8.0f * 0.01f);
}

TEST(BallMovement, ExponentialSpeedGrowsToTheCapAndStops) {
    GameHarness game;
    game.WaitUntilPlayable();
    game.PressAndRelease(game.AimPoint(10.0f));
    game.StepUntil(10, [&] { return game.Balls().HasActiveBalls(); }, "the ball is fired");
    Engine::Rigidbody2D* body = game.Balls().ActiveBalls().front()->Rigidbody();
    game.StepUntil(10, [&] { return body->Velocity().Magnitude() > 0.0f; }, "the push");
    const float start = body->Velocity().Magnitude();
    const double t0 = Engine::Time::FixedTime();
    game.StepSeconds(0.5);
    // Growth goes by physics steps, so the exponent uses the fixed time that really passed, not
    // the 0.5 seconds requested. Over half a second the factor is about 1.16.
    const double flown = Engine::Time::FixedTime() - t0;
    EXPECT_NEAR(body->Velocity().Magnitude(), start * std::pow(1.35f, static_cast<float>(flown)), start * 1e-3f)
        << "x1.35 per second of flight";

    // Starts just under the cap of 50. One step gives about 50.2, which is over it, and growth
    // stops there. The cap is tested before growing, so the final speed may overshoot by one step,
    // to about 50.30 at most.
    body->SetVelocity({0.0f, 49.9f});
    game.StepFrames(3);
    const float capped = body->Velocity().Magnitude();
    EXPECT_GE(capped, Ricolith::BallMovement::MaximumVelocityMagnitude);
    EXPECT_LT(capped, 50.31f);
    game.StepFrames(6);
    EXPECT_FLOAT_EQ(body->Velocity().Magnitude(), capped) << "no growth at the cap";
}

TEST(ShootHandler, LegacyVolleySpeedsUpOnceWhenBallsStillFlyAfterTwoAndAHalfSeconds) {
    GameHarness::Options options;
    options.variant = GameVariant::Legacy;
    GameHarness game(options);
    game.WaitUntilPlayable();
    SpeedUpListener speedUps(game.Assets().ballSpeedUpGameEvent);
    game.PressAndRelease(game.AimPoint(80.0f));
    game.StepUntil(10, [&] { return game.Balls().HasActiveBalls(); }, "the ball is fired");
    Ricolith::Ball* ball = game.Balls().ActiveBalls().front();
    // Takes one reading at about one second and the next at about three, on either side of the 2.5
    // second mark. The flat 80 degree shot keeps the ball in flight that long.
    game.StepSeconds(1.0);
    const float before = ball->Rigidbody()->Velocity().Magnitude();
    game.StepSeconds(2.0);
    ASSERT_TRUE(game.Balls().HasActiveBalls());
    EXPECT_EQ(speedUps.count, 1);
    EXPECT_FLOAT_EQ(speedUps.multiplier, 1.5f);
    // Exactly 1.5 times the earlier speed also shows that legacy balls do not grow faster on their
    // own.
    EXPECT_NEAR(ball->Rigidbody()->Velocity().Magnitude(), before * 1.5f, before * 1e-3f);
    EXPECT_TRUE(ball->IsSpeedUp());
    EXPECT_FLOAT_EQ(game.Shooter().speedUpMultiplier(), 2.0f) << "1 + fastforward_speed / 100";
    ASSERT_TRUE(game.WaitUntilTurnOver(60 * 40));
    // Counted again after the turn, so a second raise late in the flight would show.
    EXPECT_EQ(speedUps.count, 1);
}

TEST(ShootHandler, NewFeatureVolleyNeverSpeedsUp) {
    GameHarness game;
    game.WaitUntilPlayable();
    SpeedUpListener speedUps(game.Assets().ballSpeedUpGameEvent);
    game.PressAndRelease(game.AimPoint(70.0f));
    // Waiting for the whole turn gives a late speed-up every chance to appear before the count is
    // read.
    ASSERT_TRUE(game.WaitUntilTurnOver(60 * 40));
    EXPECT_EQ(speedUps.count, 0);
    EXPECT_FLOAT_EQ(game.Shooter().speedUpMultiplier(), 1.0f);
}
