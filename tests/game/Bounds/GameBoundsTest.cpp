#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "game/Scripts/ScreenScale/GameplayBoundsFitHandler.h"

#include "engine/device/DeviceProfile.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/GameAssets/GameAssets.h"
#include "game/Scenes/GameplayScene.h"
#include "game/Scripts/Extensions/RectTransformExtensions.h"
#include "game/Scripts/GameBounds.h"
#include "tests/game/support/GameHarness.h"

using Testing::EventCounter;
using Testing::GameHarness;
using L = Ricolith::GameplayLayout;

namespace {
struct FitCase {
    const char* profile;
    // The width fit leaves the in-game bars too little room: the camera shows more.
    bool showsMore;
};
class FieldFit : public ::testing::TestWithParam<FitCase> {};
}  // namespace

// On every screen shape the camera shows the whole field width (at least 5.2 above and below its
// centre), and the bounds are the inner faces of the walls. On the 16:9 screens the width fit
// leaves the header and footer too little room and the camera shows more.
TEST_P(FieldFit, CameraFitsTheFieldWidthAndTheBoundsAreTheInnerWallFaces) {
    const std::string profile = GetParam().profile;
    GameHarness::Options options;
    options.beforeLoad = [profile] {
        Engine::Screen::ApplyProfile(*Engine::DeviceProfiles::Find(profile));
        // The clamp rectangle is measured once per process: as if this were the first run.
        Ricolith::GameBounds::isWorldPosSet = false;
    };
    GameHarness game(options);
    EventCounter ready(game.Assets().gameBoundsReady);
    game.WaitUntilPlayable();
    game.StepFrames(10);
    EXPECT_EQ(ready.Count(), 1);

    const Engine::Camera* camera = Engine::Camera::Main();
    const float aspect = static_cast<float>(Engine::Screen::Width()) / static_cast<float>(Engine::Screen::Height());
    const float widthFit = std::max(2.0f * L::FieldHalfWidth / aspect * 0.5f, 5.2f);
    auto* fit = Engine::FindObjectOfType<Ricolith::GameplayBoundsFitHandler>();
    ASSERT_TRUE(fit && fit->_uiHeader && fit->_uiFooter);
    if (GetParam().showsMore) {
        EXPECT_GT(camera->OrthographicSize(), widthFit + 0.01f);
        // No more than the bars need: both at their least height.
        EXPECT_NEAR(fit->_uiHeader->GetRect().height, fit->_minHeaderHeight, 0.5f);
        EXPECT_NEAR(fit->_uiFooter->GetRect().height, fit->_minFooterHeight, 0.5f);
    } else {
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), widthFit);
        EXPECT_FLOAT_EQ(camera->transform().Position().y, 0.0f);
    }
    EXPECT_FLOAT_EQ(camera->transform().Position().x, 0.0f);

    const auto* bounds = Ricolith::GameBounds::instance;
    EXPECT_NEAR(bounds->TopLeftCorner().x, -L::FieldHalfWidth, 1e-4f);
    EXPECT_NEAR(bounds->TopLeftCorner().y, L::FieldTop, 1e-4f);
    EXPECT_NEAR(bounds->BottomLeftCorner().y, L::FieldBottom, 1e-4f);
    EXPECT_NEAR(bounds->BottomRightCorner().x, L::FieldHalfWidth, 1e-4f);
    EXPECT_NEAR(bounds->GetWidth(), 2.0f * L::FieldHalfWidth, 1e-4f);
    EXPECT_NEAR(Ricolith::GameBounds::worldPosXMax, camera->OrthographicSize() * aspect, 1e-3f);
    EXPECT_NEAR(Ricolith::GameBounds::worldPosXMin, -camera->OrthographicSize() * aspect, 1e-3f);
    EXPECT_NEAR(Ricolith::GameBounds::worldPosYMax, L::FieldTop, 1e-4f);
    EXPECT_NEAR(Ricolith::GameBounds::worldPosYMin, L::FieldBottom, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Profiles, FieldFit,
                         ::testing::Values(FitCase{"desktop", true}, FitCase{"phone", true}, FitCase{"small", true},
                                           FitCase{"tablet", true}, FitCase{"notch", false}, FitCase{"tall", false}),
                         [](const auto& info) { return std::string(info.param.profile); });

TEST(GameBounds, InitializingAgainRaisesNothing) {
    GameHarness game;
    EventCounter ready(game.Assets().gameBoundsReady);
    game.WaitUntilPlayable();
    Ricolith::GameBounds::instance->InitializeBounds();
    EXPECT_EQ(ready.Count(), 1);
}

TEST(GameBounds, ClampLeavesPointsWithinTheToleranceAlone) {
    GameHarness game;
    game.WaitUntilPlayable();
    const float maxX = Ricolith::GameBounds::worldPosXMax;
    struct Case {
        Engine::Vector2 in;
        Engine::Vector2 out;
        bool clamped;
    };
    for (const Case c : {Case{{maxX + 0.05f, 0.0f}, {maxX + 0.05f, 0.0f}, false},
                         Case{{maxX + 0.5f, 0.0f}, {maxX, 0.0f}, true},
                         Case{{0.0f, L::FieldTop + 1.0f}, {0.0f, L::FieldTop}, true}}) {
        Engine::Vector2 p = c.in;
        EXPECT_EQ(Ricolith::GameBounds::Clamp(p), c.clamped);
        EXPECT_NEAR(p.x, c.out.x, 1e-5f);
        EXPECT_NEAR(p.y, c.out.y, 1e-5f);
    }
    EXPECT_FLOAT_EQ(Ricolith::GameBounds::ClampX(100.0f), maxX);
}

// The header ends where the play area starts and the footer where it ends.
TEST(GameplayBoundsFitHandler, HeaderAndFooterFillTheSpaceAroundThePlayArea) {
    GameHarness game;
    game.WaitUntilPlayable();
    const Engine::Camera* camera = Engine::Camera::Main();
    const float topScreenY = camera->WorldToScreenPoint({0.0f, L::PlayAreaTop, 0.0f}).y;
    const float bottomScreenY = camera->WorldToScreenPoint({0.0f, L::PlayAreaBottom, 0.0f}).y;
    // The bars the fit sizes are the in-game screen's header and footer.
    auto* fit = Engine::FindObjectOfType<Ricolith::GameplayBoundsFitHandler>();
    ASSERT_NE(fit, nullptr);
    Engine::RectTransform* header = fit->_uiHeader;
    Engine::RectTransform* footer = fit->_uiFooter;
    ASSERT_TRUE(header && footer);
    EXPECT_NEAR(Ricolith::RectTransformExtensions::GetWorldBottomY(*header), topScreenY, 1.0f);
    EXPECT_NEAR(Ricolith::RectTransformExtensions::GetWorldTopY(*footer), bottomScreenY, 1.0f);
    EXPECT_NEAR(Ricolith::RectTransformExtensions::GetWorldTopY(*header), static_cast<float>(Engine::Screen::Height()), 1.0f);
}
