/*
 * Aims with a simulated finger in a running game and compares the preview's segments with
 * positions worked out from the board. The path is press, wait for the arrow, then a few more
 * frames so that the targets are computed, and only then the reads. The tests cover the reuse of
 * segments after a release, the legacy variant in which the preview stays inactive, and a path
 * that bounces off the top wall and ends at the bottom line.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/Arrow.h"
#include "game/Scripts/GameBounds.h"
#include "game/Scripts/GameOverBound.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/Trajectory/BallBounceTrajectoryController.h"
#include "sdk/RemoteConfig/CachedRemoteEntry.h"
#include "tests/game/Board/BoardTestSupport.h"

using namespace BoardTesting;
using Ricolith::BallBounceTrajectoryController;
using Testing::GameHarness;
using Testing::GameVariant;

namespace {

// Answers null when there is no launcher, so the tests assert the result before using it. Inactive
// objects are searched too, which the legacy test needs.
BallBounceTrajectoryController* Preview() {
    auto* launcher = Ricolith::Pointer::instance;
    return launcher ? launcher->gameObject().GetComponentInChildren<BallBounceTrajectoryController>(true) : nullptr;
}

}  // namespace

TEST(BallBounceTrajectoryController, WhileAimingOneSegmentRunsToTheFirstThingHitAndReleasingPoolsIt) {
    GameHarness game;
    game.WaitUntilPlayable();
    PutBoard(game, SaveData{9, 1, 0, 0.0f, {RowSaveable{{BrickAt(3, 9)}, LineY(4)}}});
    BallBounceTrajectoryController* preview = Preview();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(Engine::Physics2D::QueriesStartInColliders());

    game.Input().Press(game.ScreenPoint(game.AimPoint(0.0f)));
    game.StepUntil(60, [] { return Ricolith::Arrow::instance->isShowing; }, "the arrow shows");
    game.StepFrames(4);
    ASSERT_EQ(preview->ActiveSegments().size(), 1u) << "the default count is one segment";
    const auto& target = preview->Targets().at(0);
    const float launcherY = game.Launcher().transform().Position().y;
    // A brick's position is its centre, so its lower edge lies half a side below the row's line.
    const float brickBottom = LineY(4) - Generator().brickSideSize() / 2.0f;
    EXPECT_NEAR(target.TargetLength, brickBottom - launcherY, 0.02f) << "from the launcher to the brick above it";
    EXPECT_NEAR(target.TargetRotation, 0.0f, 0.5f);
    const auto* segment = preview->ActiveSegments()[0];
    // The drawn segment is 0.11 shorter than the distance to the hit, so the two lengths must not
    // be used for one another.
    EXPECT_NEAR(segment->Size().y, target.TargetLength - 0.11f, 1e-4f);

    game.Input().Release();
    game.StepFrames(3);
    EXPECT_TRUE(preview->ActiveSegments().empty());
    // Taken after the first aim. If the second aim made a new segment instead of reusing the
    // hidden one, this number would grow.
    const std::size_t created = preview->CreatedSegments();
    game.Input().Press(game.ScreenPoint(game.AimPoint(10.0f)));
    game.StepUntil(60, [] { return Ricolith::Arrow::instance->isShowing; }, "the arrow shows again");
    game.StepFrames(4);
    EXPECT_EQ(preview->ActiveSegments().size(), 1u);
    EXPECT_EQ(preview->CreatedSegments(), created) << "the pooled segment is reused";
}

TEST(BallBounceTrajectoryController, TheLegacyVariantDrawsNothingAndLeavesTheQuerySettingAlone) {
    GameHarness::Options o;
    o.variant = GameVariant::Legacy;
    GameHarness game(o);
    game.WaitUntilPlayable();
    BallBounceTrajectoryController* preview = Preview();
    ASSERT_NE(preview, nullptr);
    // The preview object exists in this variant but is switched off, and the physics setting stays
    // true, while the default variant turns it false.
    EXPECT_FALSE(preview->gameObject().ActiveSelf());
    EXPECT_TRUE(Engine::Physics2D::QueriesStartInColliders());
}

TEST(BallBounceTrajectoryController, ASegmentRunningDownStopsAtTheBottomLineAndTheLaterOnesRepeatIt) {
    GameHarness::Options o;
    o.beforeLoad = [] {
        using MorvaneSDK::RemoteConfig::CachedRemoteEntry;
        // Three segments are needed: one up to the top wall, one down to the bottom line, and one
        // that has nowhere left to go.
        CachedRemoteEntry::Write(CachedRemoteEntry::PrefsKey("trajectory_line_count"), 3);
    };
    GameHarness game(o);
    game.WaitUntilPlayable();
    // One brick off the path: up to the top wall, then down toward the bottom line.
    PutBoard(game, SaveData{9, 1, 0, 0.0f, {RowSaveable{{BrickAt(6, 9)}, LineY(1)}}});
    BallBounceTrajectoryController* preview = Preview();
    ASSERT_NE(preview, nullptr);

    game.Input().Press(game.ScreenPoint(game.AimPoint(5.0f)));
    game.StepUntil(60, [] { return Ricolith::Arrow::instance->isShowing; }, "the arrow shows");
    game.StepFrames(4);
    ASSERT_EQ(preview->ActiveSegments().size(), 3u);
    const auto& targets = preview->Targets();
    // Works out a segment's end: its start plus the up direction turned by its rotation, times its
    // length. With rotation 0 and length 2 that is the point 2 units straight above the start.
    const auto end = [&](int k) {
        const auto& t = targets.at(k);
        return t.TargetPosition + Engine::Vector2::Up().Rotated(t.TargetRotation) * t.TargetLength;
    };
    const float top = Ricolith::GameBounds::instance->TopLeftCorner().y;
    // The preview stops 0.1 above the position of the bound object, so the offset belongs to the
    // expected value.
    const float line = Ricolith::GameOverBound::instance->transform().Position().y + 0.1f;
    EXPECT_NEAR(end(0).y, top, 0.02f) << "the first segment, cast from the launcher below the line, is not stopped by it";
    EXPECT_NEAR(end(1).y, line, 0.02f) << "the segment running down ends on the bottom line";
    // The count of active segments stays at 3 even though the path is over. The spare one lies
    // exactly on the one before it, with the same start, length and rotation, and so adds nothing
    // to the picture.
    EXPECT_EQ(targets.at(2).TargetPosition, targets.at(1).TargetPosition) << "the third segment repeats the second";
    EXPECT_EQ(targets.at(2).TargetLength, targets.at(1).TargetLength);
    EXPECT_EQ(targets.at(2).TargetRotation, targets.at(1).TargetRotation);
    game.Input().Release();
}
