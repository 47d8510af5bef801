/*
 * Drives the launcher with simulated fingers and checks how far it turns, which releases it
 * refuses, and how a volley is timed. The tests build a fresh game, wait until it is playable,
 * inject a press or release in screen coordinates and step frames so the input is handled. Results
 * are read from the launcher, from the shared aiming flag and ball counter in the game assets, and
 * from the balls controller. Event counters are attached before the input, so a volley that starts
 * at once is counted too.
 */
#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scripts/Ball/BallsController.h"
#include "game/Scripts/GameManager/GameManager.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/ShootHandler.h"
#include "engine/time/Time.h"
#include "tests/game/support/GameHarness.h"

using Testing::EventCounter;
using Testing::GameHarness;
using Testing::GameVariant;

namespace {

struct AimCase {
    const char* name;
    // Rotation is positive to the left of straight up. For {-1.5, 2.598} the angle is atan2(1.5,
    // 2.598), which is 30 degrees. Level right is -90 and below_left about 98, so both end at the
    // limit of either variant, while left_80 is cut to 75 in one and passes whole in the other.
    Engine::Vector2 finger;  // relative to the launcher, world units
    float newFeature;        // expected rotation, degrees
    float legacy;
};

// The new-feature limit is the remote "max_aim_angle" default (75), the legacy one 85.
const AimCase kAims[] = {
    {"straight_up", {0.0f, 3.0f}, 0.0f, 0.0f},
    {"up_left_30", {-1.5f, 2.598076f}, 30.0f, 30.0f},
    {"up_right_60", {2.598076f, 1.5f}, -60.0f, -60.0f},
    {"left_80", {-2.954423f, 0.520945f}, 75.0f, 80.0f},
    {"level_right", {3.0f, 0.0f}, -75.0f, -85.0f},
    {"below_left", {-2.0f, -0.3f}, 75.0f, 85.0f},
};

struct AimParam {
    GameVariant variant;
    AimCase aim;
};

class AimClamp : public ::testing::TestWithParam<AimParam> {};

// Crosses both variants with the six aims, giving twelve cases, the new-feature ones first.
std::vector<AimParam> AllAims() {
    std::vector<AimParam> out;
    for (GameVariant v : {GameVariant::NewFeature, GameVariant::Legacy})
        for (const AimCase& a : kAims) out.push_back({v, a});
    return out;
}

}  // namespace

TEST_P(AimClamp, LauncherTurnsTowardTheFingerWithinTheLimit) {
    const AimParam p = GetParam();
    GameHarness::Options options;
    options.variant = p.variant;
    GameHarness game(options);
    game.WaitUntilPlayable();
    const Engine::Vector3 launcher = game.Launcher().transform().Position();
    // The press is held, never released, so the launcher is measured while aiming and no ball is
    // fired.
    game.Input().Press(game.ScreenPoint({launcher.x + p.aim.finger.x, launcher.y + p.aim.finger.y}));
    game.StepFrames(2);
    const float expected = p.variant == GameVariant::NewFeature ? p.aim.newFeature : p.aim.legacy;
    // Checks both the stored angle and the transform, since a clamp applied to just one of them
    // would let the shot and the picture disagree.
    EXPECT_NEAR(game.Launcher().lastRotation, expected, 0.05f);
    EXPECT_NEAR(game.Launcher().transform().Rotation(), expected, 0.05f);
}

// An aim appears once per variant, so the prefix is what makes the test names unique, as in
// Legacy_left_80.
INSTANTIATE_TEST_SUITE_P(Cases, AimClamp, ::testing::ValuesIn(AllAims()), [](const auto& info) {
    return std::string(info.param.variant == GameVariant::NewFeature ? "NewFeature_" : "Legacy_") + info.param.aim.name;
});

namespace {

// A release the shooter must refuse: the case acts on a playable game and checks what it can see
// at once; ten frames later no volley has started beyond the case's own, and no ball flies.
struct RefusedRelease {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and reach the game
    // through their argument. An ASSERT inside one returns from the lambda alone; the test body
    // still goes on.
    void (*act)(GameHarness& game);
    // Includes a volley the case fires on purpose, hence 1 where a second release is refused
    // during the first flight.
    int volleys;  // sequences started in the whole case
};

const RefusedRelease kRefusedReleases[] = {
    {"OverTheInGameHeader",
     [](GameHarness& game) {
         const float x = static_cast<float>(Engine::Screen::Width()) * 0.5f;
         // Screen y grows upward, so this is ten pixels under the top edge.
         const float y = static_cast<float>(Engine::Screen::Height()) - 10.0f;
         // Press and release land in the same frame, so the launcher has to recognise the UI from
         // a tap that is over within a single step.
         game.Input().Press({x, y}).Release();
         game.Step();
         EXPECT_TRUE(game.Launcher().IsClickUI());
         EXPECT_FALSE(game.Launcher().isShotAllowed());
         EXPECT_FALSE(game.Assets().isAiming->Value()) << "no arrow over UI";
     },
     0},
    {"BelowTheLauncherLine",
     [](GameHarness& game) {
         const Engine::Vector3 launcher = game.Launcher().transform().Position();
         game.Input().Press(game.ScreenPoint({launcher.x + 1.0f, launcher.y - 0.4f}));
         game.Step();
         EXPECT_FALSE(game.Assets().isAiming->Value());
         // No step follows here; the ten frames in the test body process this release.
         game.Input().Release();
     },
     0},
    {"WhenTheGameIsNotRunning",
     [](GameHarness& game) {
         game.Manager().GameOver();
         game.PressAndRelease(game.AimPoint(10.0f));
     },
     0},
    {"ASecondReleaseWhileBallsFly",
     [](GameHarness& game) {
         game.PressAndRelease(game.AimPoint(10.0f));
         game.StepUntil(10, [&] { return game.Balls().HasActiveBalls(); }, "the ball flies");
         game.PressAndRelease(game.AimPoint(-10.0f));
         game.StepFrames(5);
         // The permitted volley has to come home first, because the test body ends by expecting no
         // ball in flight.
         ASSERT_TRUE(game.WaitUntilTurnOver());
     },
     1},
};

class ShootHandlerRefuses : public ::testing::TestWithParam<RefusedRelease> {};

}  // namespace

TEST_P(ShootHandlerRefuses, ARelease) {
    const RefusedRelease& c = GetParam();
    GameHarness game;
    game.WaitUntilPlayable();
    // Attached before the case acts, so the count covers the whole case and not just the ten
    // frames after it.
    EventCounter started(game.Assets().shootingSequenceStarted);
    c.act(game);
    game.StepFrames(10);
    EXPECT_EQ(started.Count(), c.volleys);
    EXPECT_FALSE(game.Balls().HasActiveBalls());
}

INSTANTIATE_TEST_SUITE_P(Cases, ShootHandlerRefuses, ::testing::ValuesIn(kRefusedReleases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShootHandler, AimingFlagFollowsTheHeldFingerInTheField) {
    GameHarness game;
    game.WaitUntilPlayable();
    game.Input().Press(game.ScreenPoint(game.AimPoint(20.0f)));
    game.Step();
    EXPECT_TRUE(game.Assets().isAiming->Value());
    EXPECT_TRUE(game.Launcher().isShotAllowed());
    game.Input().Release();
    game.Step();
    EXPECT_FALSE(game.Assets().isAiming->Value());
}

TEST(ShootHandler, VolleyFiresEveryBallInGameTimeAndStandsStillWithTheClock) {
    GameHarness game;
    game.WaitUntilPlayable();
    game.Shooter().OverwriteAmmoAmount(4);
    EventCounter completed(game.Assets().shootingSequenceCompleted);
    game.PressAndRelease(game.AimPoint(5.0f));
    game.StepUntil(10, [&] { return game.Balls().ActiveBallCount() == 1; }, "the first ball");
    // One of the four balls is out, so three remain.
    EXPECT_EQ(game.Assets().remainingBallsToShootSequentially->Value(), 3);
    Engine::Time::SetTimeScale(0.0f);
    game.StepSeconds(1.0);
    // An EXPECT and not an ASSERT, so a failure still reaches the line that restores the global
    // time scale.
    EXPECT_EQ(game.Balls().ActiveBallCount(), 1) << "the volley waits in game time";
    Engine::Time::SetTimeScale(1.0f);
    // The three remaining balls follow 0.1 seconds apart, so 0.3 seconds would do; 0.45 leaves a
    // margin for frame rounding.
    game.StepSeconds(0.45);
    EXPECT_EQ(game.Balls().ActiveBallCount(), 4);
    EXPECT_EQ(completed.Count(), 1);
    // The counter is refilled to the full ammo once the volley completes, ready for the next turn.
    EXPECT_EQ(game.Assets().remainingBallsToShootSequentially->Value(), 4);
}
