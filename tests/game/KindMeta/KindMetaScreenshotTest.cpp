/*
 * Places the platform logo and the booster offer on two device profiles, checks their layout and
 * saves pictures of them. One game per profile goes through the in-game header, the offer opened
 * from the logo, and the main menu with a running booster. The order matters: the offer is denied
 * before the menu opens, and the booster is added first because the menu shows no logo without
 * one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/device/DeviceProfile.h"
#include "engine/device/Screen.h"
#include "engine/ui/Button.h"
#include "game/Scripts/GUIScripts/InGame/GameplayHeaderView.h"
#include "game/Scripts/GUIScripts/InGame/InGameGUI.h"
#include "game/Scripts/GUIScripts/MainMenu/MainMenuGUI.h"
#include "game/Scripts/GUIScripts/Pause/PauseGUI.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "tests/game/GUIScripts/LayoutChecks.h"
#include "tests/game/GUIScripts/ScreenTestSupport.h"
#include "tests/game/GameOver/ScreenshotSupport.h"
#include "tests/game/KindMeta/KindMetaGame.h"

namespace {

using namespace Ricolith;
using Testing::LayoutChecks;

// The platform logo in the in-game header and in the main menu, and the booster offer over play:
// inside the safe area, on top, and over none of the screen's own buttons.
class KindMetaScreenshots : public ::testing::TestWithParam<const char*> {};

void ExpectLogoPlaced(Testing::KindMetaGame& kindMeta, const Engine::GameObject& screen) {
    const auto& logo = kindMeta.Logo();
    ASSERT_TRUE(logo.IsShown());
    const LayoutChecks::Box box = LayoutChecks::BoxOf(logo._mainView->gameObject());
    LayoutChecks::ExpectInside(box, LayoutChecks::SafeRect(), "the safe area");
    LayoutChecks::ExpectOnTop(LayoutChecks::BoxOf(logo._button->gameObject()));
    for (const LayoutChecks::Box& button : LayoutChecks::ButtonsOf(screen)) {
        // An inactive button cannot be covered, so only those shown in the hierarchy are compared
        // with the logo.
        if (!button.object->ActiveInHierarchy()) continue;
        LayoutChecks::ExpectApart({box, button});
    }
}

TEST_P(KindMetaScreenshots, TheLogoAndTheOfferAreDrawnInsideTheSafeAreaOverNoButton) {
    const Engine::DeviceProfile* profile = Engine::DeviceProfiles::Find(GetParam());
    ASSERT_NE(profile, nullptr);
    Testing::KindMetaGame::Options options;
    // Applied before the game loads, so the screens are laid out for this profile from the start.
    options.game.beforeLoad = [profile] { Engine::Screen::ApplyProfile(*profile); };
    Testing::KindMetaGame kindMeta(options);
    Testing::GameHarness& game = kindMeta.Game();
    ASSERT_TRUE(kindMeta.WaitForBooster());
    game.WaitUntilPlayable();
    game.StepSeconds(1.0);
    const std::string name = GetParam();
    UIManager& ui = Testing::Screens();

    auto* inGame = Engine::FindObjectOfType<InGameGUI>();
    ASSERT_NE(inGame, nullptr);
    ExpectLogoPlaced(kindMeta, inGame->gameObject());
    Testing::Shoot(game, name + "_logo.png");

    kindMeta.Logo()._button->Press();
    // The deny button is expected only after this wait, and the count of two below includes it.
    game.StepSeconds(2.5);
    ASSERT_TRUE(kindMeta.PopUp().IsPopUpActive());
    ASSERT_TRUE(kindMeta.PopUp().IsDenyButtonActive());
    EXPECT_EQ(LayoutChecks::ExpectButtonsReachable(*kindMeta.PopUp()._popupRoot), 2u) << "confirm and deny";
    // Picture rather than Shoot, which would also check the open game screen; the offer's own
    // buttons were checked just above.
    Testing::Picture(game, name + "_offer.png");
    kindMeta.PopUp()._popupDeny->Press();

    kindMeta.Booster().AddCoinBooster(
        Kindral::KRCoinBoosterData(static_cast<float>(Engine::Time::UnscaledTime()), 300.0f, 1.5f));
    ui.Show<PauseGUI>(false)->_menuButton->Press();
    game.StepSeconds(3.0);
    auto* menu = Engine::FindObjectOfType<MainMenuGUI>();
    ASSERT_NE(menu, nullptr);
    ExpectLogoPlaced(kindMeta, menu->gameObject());
    Testing::Shoot(game, name + "_menu_logo.png");
}

// The name finds the profile and starts the file names, as in notch_offer.png.
INSTANTIATE_TEST_SUITE_P(Profiles, KindMetaScreenshots, ::testing::Values("phone", "notch"));

}  // namespace
