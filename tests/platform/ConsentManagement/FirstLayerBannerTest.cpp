/*
 * Operates the consent banner with a scripted pointer on several screen shapes. A button of the
 * game fills the canvas underneath, so each click that the banner lets through is counted. The
 * tests find a control's place from its laid-out rectangle, tap there and step the engine until
 * the input has been used and the answer has arrived. That makes layout a precondition: the
 * canvases must be updated before a position is read.
 */
#include "platform/ConsentManagement/FirstLayerBanner.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/device/DeviceProfile.h"
#include "engine/device/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/ConsentManagement/DesktopConsentPlatform.h"
#include "tests/support/EngineHarness.h"

namespace {

using namespace Platform::ConsentManagement;

// Corners 0 and 2 lie opposite each other, so their mean is the centre: (100, 200) and (300, 260)
// give (200, 230). The cast is unchecked, so the component must sit on a RectTransform. The result
// goes to the input as a screen position without any conversion.
Engine::Vector2 CentreOnScreen(const Engine::Component& c) {
    const auto corners = static_cast<const Engine::RectTransform&>(c.transform()).GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

// Corner 0 gives the origin and corner 2 the far end: (10, 20) and (110, 70) become a rectangle at
// (10, 20), 100 wide and 50 high. The object needs a RectTransform here too.
Engine::Rect ScreenRect(const Engine::GameObject& object) {
    const auto corners = static_cast<const Engine::RectTransform&>(object.transform()).GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

// The banner of the shipped ruleset on a device profile, with an event system and a button of the
// game under it.
class FirstLayerBannerTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        // Comes before any canvas is created, so everything is laid out for this device. The
        // parameter must name a known profile, since the result of Find is dereferenced.
        Engine::Screen::ApplyProfile(*Engine::DeviceProfiles::Find(GetParam()));
        engine.Scene().CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
        Engine::GameObject& canvasObject = engine.Scene().CreateObjectWith<Engine::RectTransform>("GameCanvas");
        canvasObject.AddComponent<Engine::Canvas>();
        canvasObject.AddComponent<Engine::GraphicRaycaster>();
        Engine::GameObject& buttonObject = engine.Scene().CreateObjectWith<Engine::RectTransform>("Play", &canvasObject.transform());
        auto& rect = static_cast<Engine::RectTransform&>(buttonObject.transform());
        // Fills the canvas, so a click anywhere on the screen reaches the game unless something
        // above takes it.
        rect.Stretch();
        buttonObject.AddComponent<Engine::Image>();
        buttonObject.AddComponent<Engine::Button>().onClick.AddListener(Engine::Action([this] { ++gameClicks; }));

        platform.Initialize("ricolith-android", {}, nullptr, nullptr);
        engine.Step();
        platform.ShowFirstLayer({FirstLayerLayout::Sheet, ""}, [this](const ConsentUserResponse& r) { response = r; });
        banner = platform.Banner();
        ASSERT_NE(banner, nullptr);
        // Lays the new banner out, so that the tests can read its rectangles and tap on them.
        Engine::Canvas::ForceUpdateCanvases();
        engine.Step();
    }
    // The profile is set on Screen itself, not on the fixture, and would otherwise carry over into
    // later tests.
    void TearDown() override { Engine::Screen::Reset(); }

    // Tap only queues the input, so frames run until none is pending. The two frames after that
    // let the banner's answer reach its callback.
    void Click(Engine::Vector2 at) {
        Engine::ScriptedInput& input = Engine::InputSystem::Current().Scripted();
        input.Tap(at);
        while (input.Pending() > 0) engine.Step();
        engine.StepFrames(2);
    }

    Testing::EngineHarness engine;
    // Created without a data folder, so no stored decision carries over from one test to the next.
    // It stands below engine and is therefore destroyed first.
    DesktopConsentPlatform platform{std::filesystem::path{}};
    FirstLayerBanner* banner = nullptr;
    std::optional<ConsentUserResponse> response;
    int gameClicks = 0;
};

TEST_P(FirstLayerBannerTest, LiesInsideTheSafeAreaAndEveryTextFitsItsRectangle) {
    const Engine::Rect safe = Engine::Screen::SafeArea();
    Engine::GameObject* sheet = nullptr;
    // Goes down two levels from the banner and picks the sheet by name among its siblings, so
    // renaming or nesting it elsewhere ends the test at the check below.
    for (Engine::Transform* t : banner->transform().Children()[0]->Children()[0]->Children())
        if (t->gameObject().Name() == "Sheet") sheet = &t->gameObject();
    ASSERT_NE(sheet, nullptr);
    const Engine::Rect sheetRect = ScreenRect(*sheet);
    // Half a pixel of tolerance on each side allows for rounding in the layout.
    EXPECT_GE(sheetRect.x, safe.x - 0.5f);
    EXPECT_GE(sheetRect.y, safe.y - 0.5f);
    EXPECT_LE(sheetRect.x + sheetRect.width, safe.x + safe.width + 0.5f);
    EXPECT_LE(sheetRect.y + sheetRect.height, safe.y + safe.height + 0.5f);

    for (const Engine::Text* text : banner->gameObject().GetComponentsInChildren<Engine::Text>()) {
        const Engine::Rect r = static_cast<const Engine::RectTransform&>(text->transform()).GetRect();
        SCOPED_TRACE(text->GetText());
        // Height and width are checked separately: text can need more lines than its rectangle
        // holds, or have a single line that runs over the side.
        EXPECT_LE(text->PreferredHeight(), r.height + 1.0f) << "lines cut off at the bottom";
        for (const auto& line : text->LayoutLines()) EXPECT_LE(line.width, r.width + 1.0f);
    }
}

TEST_P(FirstLayerBannerTest, TheMouseSwitchesAServiceAndSavesWhileTheGameBehindTakesNoClick) {
    Engine::Toggle* kindral = banner->ServiceToggle("KdrlGames1");
    ASSERT_NE(kindral, nullptr);
    EXPECT_FALSE(kindral->IsOn());
    Click(CentreOnScreen(*kindral));
    EXPECT_TRUE(kindral->IsOn());

    // The locked switch of the essential service does not move.
    Engine::Toggle* essential = banner->ServiceToggle("H1Vl5NidjWX");
    // It starts switched on, so a click that got through would turn it off.
    Click(CentreOnScreen(*essential));
    EXPECT_TRUE(essential->IsOn());

    // Above the sheet is the shade: it takes the click.
    Click({static_cast<float>(Engine::Screen::Width()) / 2, static_cast<float>(Engine::Screen::Height()) - 40.0f});
    EXPECT_EQ(gameClicks, 0);
    EXPECT_FALSE(response.has_value());

    Click(CentreOnScreen(*banner->SaveButton()));
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->userInteraction, UserInteraction::Granular);
    // The one service switched on by mouse and the essential ones are granted, all others are not.
    for (const auto& c : response->consents)
        EXPECT_EQ(c.status, c.templateId == "KdrlGames1" || c.isEssential) << c.dataProcessor;
    EXPECT_EQ(platform.Banner(), nullptr);
    // This click must reach the game. It also shows that the count of zero above was the shade's
    // doing and not a button that could not be hit.
    Click({static_cast<float>(Engine::Screen::Width()) / 2, static_cast<float>(Engine::Screen::Height()) / 2});
    EXPECT_EQ(gameClicks, 1) << "once answered, the game takes the pointer again";
}

TEST_P(FirstLayerBannerTest, TheAcceptAndDenyButtonsAnswerWithTheMouse) {
    Click(CentreOnScreen(*banner->AcceptAllButton()));
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->userInteraction, UserInteraction::AcceptAll);

    response.reset();
    // The first banner is gone after its answer, so the second is fetched from the platform again
    // instead of through the banner member.
    platform.ShowFirstLayer({}, [this](const ConsentUserResponse& r) { response = r; });
    // Gives the new banner a frame to be laid out before the button's position is read.
    engine.Step();
    Click(CentreOnScreen(*platform.Banner()->DenyAllButton()));
    ASSERT_TRUE(response.has_value());
    EXPECT_EQ(response->userInteraction, UserInteraction::DenyAll);
}

// Runs each of the three tests on four profiles, twelve runs in all.
INSTANTIATE_TEST_SUITE_P(DeviceProfiles, FirstLayerBannerTest, ::testing::Values("phone", "notch", "tablet", "small"));

}  // namespace
