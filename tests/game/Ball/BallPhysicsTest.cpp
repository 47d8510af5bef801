#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/resources/Resources.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/GameplayScene.h"
#include "game/Scripts/Ball/BallsContainer.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/ShootHandler.h"
#include "tests/game/support/GameHarness.h"

using Testing::GameHarness;
using Testing::GameVariant;
using L = Ricolith::GameplayLayout;

namespace {

struct FlightCase {
    const char* name;
    float speed;        // units per second
    float angle;        // degrees from straight up
    float frameSeconds; // one frame of the run
    float seconds;      // of game time
};

// Speeds: the launch (8), the legacy fast-forward glide and bounce push (16), the exponential
// cap reached from below (50 x 1.35^0.02), half as fast again, and frames of the longest length
// the clock takes (a hitch: 16 physics steps in one frame).
const FlightCase kFlights[] = {
    {"launch", 8.0f, 20.0f, 1.0f / 60.0f, 30.0f},
    {"legacy_fast_forward", 16.0f, 35.0f, 1.0f / 60.0f, 30.0f},
    {"exponential_cap", 50.31f, 10.0f, 1.0f / 60.0f, 20.0f},
    {"beyond_cap", 75.0f, 63.0f, 1.0f / 60.0f, 20.0f},
    {"near_horizontal_at_cap", 50.31f, 86.0f, 1.0f / 60.0f, 20.0f},
    {"hitching_frames", 50.31f, 33.0f, 1.0f / 3.0f, 20.0f},
};

class BallFlight : public ::testing::TestWithParam<FlightCase> {};

}  // namespace

// A free ball (no movement rules) in the real field bounces off the walls for good: it never
// leaves the field between the inner wall faces and keeps its speed exactly over every bounce.
TEST_P(BallFlight, StaysInsideTheFieldAndKeepsItsSpeed) {
    const FlightCase c = GetParam();
    GameHarness game;
    game.WaitUntilPlayable();
    Engine::GameObject* ball = Engine::Instantiate(Ricolith::BallTemplatePath, &Ricolith::BallsContainer::instance->transform());
    ASSERT_NE(ball, nullptr);
    ball->transform().SetPosition({0.0f, 0.0f, 0.0f});
    auto* body = ball->GetComponent<Engine::Rigidbody2D>();
    body->SetSimulated(true);
    const Engine::Vector2 direction = Engine::Vector2::Up().Rotated(c.angle);
    body->SetVelocity(direction * c.speed);

    const float r = L::BallRadius;
    const float tolerance = 1e-3f;
    int bounces = 0;
    Engine::Vector2 previous = body->Velocity();
    const int frames = static_cast<int>(c.seconds / c.frameSeconds);
    for (int i = 0; i < frames; ++i) {
        game.Engine().Step(c.frameSeconds);
        const Engine::Vector3 p = ball->transform().Position();
        ASSERT_GE(p.x, -L::FieldHalfWidth + r - tolerance) << "frame " << i;
        ASSERT_LE(p.x, L::FieldHalfWidth - r + tolerance) << "frame " << i;
        ASSERT_GE(p.y, L::FieldBottom + r - tolerance) << "frame " << i;
        ASSERT_LE(p.y, L::FieldTop - r + tolerance) << "frame " << i;
        const Engine::Vector2 v = body->Velocity();
        ASSERT_NEAR(v.Magnitude(), c.speed, c.speed * 1e-4f) << "frame " << i;
        if ((v.x > 0) != (previous.x > 0) || (v.y > 0) != (previous.y > 0)) ++bounces;
        previous = v;
    }
    EXPECT_GE(bounces, 10) << "the run covers many bounces";
}

INSTANTIATE_TEST_SUITE_P(Speeds, BallFlight, ::testing::ValuesIn(kFlights),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
class NearHorizontalShot : public ::testing::TestWithParam<GameVariant> {};
}  // namespace

// The flattest shot the aim allows (the finger level with the launcher, far to the side) still
// comes back: the turn ends in bounded game time in both variants.
TEST_P(NearHorizontalShot, EndsInBoundedTime) {
    GameHarness::Options options;
    options.variant = GetParam();
    GameHarness game(options);
    game.WaitUntilPlayable();
    const Engine::Vector3 launcher = game.Launcher().transform().Position();
    game.PressAndRelease({launcher.x + 2.5f, launcher.y + 0.02f});
    game.StepUntil(10, [&] { return game.Balls().HasActiveBalls(); }, "the ball is fired");
    const float limit = game.Launcher().GetRotationLimit();
    EXPECT_FLOAT_EQ(game.Launcher().lastRotation, -limit);
    EXPECT_TRUE(game.WaitUntilTurnOver(60 * 40));
}

INSTANTIATE_TEST_SUITE_P(Variants, NearHorizontalShot, ::testing::Values(GameVariant::NewFeature, GameVariant::Legacy),
                         [](const auto& info) { return info.param == GameVariant::NewFeature ? "NewFeature" : "Legacy"; });
