/*
 * Stores a remote value before the game loads, starts the game with it and compares what the game
 * then works with to an expected number. A row of the table joins a key and a cached number to a
 * check built by one of four small factories: segments, aimLimit, speedUp and extraBalls. The loop
 * gives a row its own log capture and its own game, runs the check and counts the warnings for
 * that key last, after the check has made the game use the value.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Arrow.h"
#include "game/Scripts/GUIScripts/InGame/ExtraBallsView.h"
#include "game/Scripts/GUIScripts/InGame/GameplayFooterView.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/ShootHandler.h"
#include "game/Scripts/Trajectory/BallBounceTrajectoryController.h"
#include "sdk/RemoteConfig/CachedRemoteEntry.h"
#include "tests/game/support/GameHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using Testing::GameHarness;

// Nothing is tested for null here, so call it only once the game is playable. The true argument
// lets the search find the preview on an inactive object too.
Ricolith::BallBounceTrajectoryController& Preview() {
    return *Ricolith::Pointer::instance->gameObject().GetComponentInChildren<Ricolith::BallBounceTrajectoryController>(true);
}

// Holds the finger for a second of aiming: the preview reads its count at every physics step.
void AimForASecond(GameHarness& game) {
    // The arrow is awaited first so that the sixty frames after it are all spent aiming. The
    // finger stays down on return: the caller releases it.
    game.Input().Press(game.ScreenPoint(game.AimPoint(10.0f)));
    game.StepUntil(60, [] { return Ricolith::Arrow::instance->isShowing; }, "the arrow shows");
    game.StepFrames(60);
}

std::string ExtraBallsLabel() {
    return Engine::FindObjectOfType<Ricolith::GameplayFooterView>()->_extraBallsView->_extraBallsCountLabel->GetText();
}

}  // namespace

// Remote values that size the game, as a cached value left by an earlier run (so they apply
// offline, from the first frame): outside their range, one warning and the default, however
// often the game reads them.
TEST(RangedRemoteValue, AnOutsideValueThatSizesTheGameReadsAsItsDefaultWithOneWarning) {
    // The type held by the variant is the type written to the cache, so a row needs a float
    // literal for the angle and an int for the other keys.
    struct Case {
        const char* key;
        std::variant<int, float> cached;
        bool refused;
        std::function<void(GameHarness&)> check;
    };
    // The returned lambda copies expected, because it runs long after this call has ended. Both
    // sides are raised to at least 0, so the row with -3 passes whether the getter answers -3 or
    // 0.
    const auto segments = [](int expected) {
        return [expected](GameHarness& game) {
            EXPECT_EQ(std::max(Preview().GetReflectionsCount(), 0), std::max(expected, 0)) << "0 or less: no preview";
            EXPECT_EQ(Preview().CreatedSegments(), static_cast<std::size_t>(std::max(expected, 0)));
            AimForASecond(game);
            EXPECT_EQ(Preview().ActiveSegments().size(), static_cast<std::size_t>(std::max(expected, 0)));
            game.Input().Release();
        };
    };
    // Aiming after the comparison keeps the limit in use for a second, so a warning repeated while
    // aiming would show up in the final count.
    const auto aimLimit = [](float expected) {
        return [expected](GameHarness& game) {
            EXPECT_FLOAT_EQ(game.Launcher().GetRotationLimit(), expected);
            AimForASecond(game);
            game.Input().Release();
        };
    };
    // The second read must give the same answer and add no second warning.
    const auto speedUp = [](float expected) {
        return [expected](GameHarness& game) {
            EXPECT_FLOAT_EQ(game.Shooter().speedupCoef(), expected);
            EXPECT_FLOAT_EQ(game.Shooter().speedupCoef(), expected);
        };
    };
    const auto extraBalls = [](const char* expected) {
        return [expected](GameHarness&) { EXPECT_EQ(ExtraBallsLabel(), expected); };
    };
    // The rows 16 and 17 mark the upper edge of the segment count. A value of -3 is accepted
    // without a warning and simply gives no segments.
    const std::vector<Case> cases = {
        // Segment objects for the preview: two billion would take all the memory.
        {"trajectory_line_count", 2147483647, true, segments(1)},
        {"trajectory_line_count", 17, true, segments(1)},
        {"trajectory_line_count", 16, false, segments(16)},
        {"trajectory_line_count", -3, false, segments(0)},
        // The aim limit, in degrees.
        {"max_aim_angle", 1e30f, true, aimLimit(75.0f)},
        {"max_aim_angle", -10.0f, true, aimLimit(75.0f)},
        {"max_aim_angle", 60.0f, false, aimLimit(60.0f)},
        // The speed-up, a percentage: 1 + value / 100.
        {"fastforward_speed", 2147483647, true, speedUp(2.0f)},
        {"fastforward_speed", -500, true, speedUp(2.0f)},
        {"fastforward_speed", 50, false, speedUp(1.5f)},
        // Balls one rewarded video gives; the asset's default is 3.
        {"ads_rv_extra_balls_count", 2147483647, true, extraBalls("+3")},
        {"ads_rv_extra_balls_count", 1000000, true, extraBalls("+3")},
        {"ads_rv_extra_balls_count", 5, false, extraBalls("+5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " "
                                        << (std::holds_alternative<int>(c.cached) ? std::to_string(std::get<int>(c.cached))
                                                                                   : std::to_string(std::get<float>(c.cached))));
        // Opened before the game is built, so that warnings logged during loading are counted too.
        Testing::LogCapture log;
        GameHarness::Options o;
        o.beforeLoad = [&c] {
            using MorvaneSDK::RemoteConfig::CachedRemoteEntry;
            // The visit hands Write a plain int or float, not the variant.
            std::visit([&](auto v) { CachedRemoteEntry::Write(CachedRemoteEntry::PrefsKey(c.key), v); }, c.cached);
        };
        GameHarness game(o);
        game.WaitUntilPlayable();
        c.check(game);
        // The key is matched with its quotes, so warnings about other values do not disturb the
        // count.
        EXPECT_EQ(log.Count(std::string("Remote value \"") + c.key + "\""), c.refused ? 1 : 0) << log.All();
    }
}
