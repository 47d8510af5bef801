#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/Arrow.h"
#include "game/Scripts/Pointer.h"
#include "game/Scripts/Trajectory/BallBounceTrajectoryController.h"
#include "tests/game/Board/BoardTestSupport.h"

using namespace BoardTesting;
using Ricolith::BallBounceTrajectoryController;
using Testing::GameHarness;
using Testing::GameVariant;

namespace {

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
    const float brickBottom = LineY(4) - Generator().brickSideSize() / 2.0f;
    EXPECT_NEAR(target.TargetLength, brickBottom - launcherY, 0.02f) << "from the launcher to the brick above it";
    EXPECT_NEAR(target.TargetRotation, 0.0f, 0.5f);
    const auto* segment = preview->ActiveSegments()[0];
    EXPECT_NEAR(segment->Size().y, target.TargetLength - 0.11f, 1e-4f);

    game.Input().Release();
    game.StepFrames(3);
    EXPECT_TRUE(preview->ActiveSegments().empty());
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
    EXPECT_FALSE(preview->gameObject().ActiveSelf());
    EXPECT_TRUE(Engine::Physics2D::QueriesStartInColliders());
}
