/*
 * Checks the backdrop strip that BannerOverlay draws behind an ad banner: its height, the screen
 * edge it hangs from and when it is visible. The overlay is created on first use of instance(),
 * but its canvas and strip are built in a later frame and only once ads are initialised, so the
 * tests set that state and step frames before they look at the panel. After that a repeated check,
 * run in game time, decides visibility from the banner settings and can overrule SetState.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "kit/AdNetworksManager/BannerOverlay.h"
#include "platform/AdMediation/MediationSdk.h"
#include "platform/AdMediation/ScriptedMediationSdk.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::AdNetworks::AdnetworksSettings;
using OvKit::AdNetworks::BannerOverlay;
using Platform::AdMediation::BannerPosition;
using Platform::AdMediation::MediationSdk;

class BannerOverlayTest : public ::testing::Test {
protected:
    BannerOverlayTest() {
        MediationSdk::Use(&sdk);
        engine.Runtime().Scenes().Register("Empty", [](Engine::Scene&) {});
        engine.Runtime().Scenes().LoadScene("Empty");
    }
    // The ads flag, the time scale and the SDK pointer are global and outlive the fixture, so they
    // are put back for the next test.
    ~BannerOverlayTest() override {
        Testing::KitState::SetAdsInitialized(false);
        Engine::Time::SetTimeScale(1.0f);
        MediationSdk::Use(nullptr);
    }

    // Sets both signs of initialised ads, the event of the scripted SDK and the flag in the kit
    // state.
    void AdsInitialized() {
        sdk.FireSdkInitialized();
        Testing::KitState::SetAdsInitialized(true);
    }
    // Returns null while the panel is not built, so callers assert on the result before using it.
    Engine::RectTransform* Strip(BannerOverlay& overlay) {
        Engine::GameObject* panel = overlay.Panel();
        Engine::Transform* strip = panel ? panel->transform().Find("ImageBannerOverlay") : nullptr;
        return strip ? static_cast<Engine::RectTransform*>(strip) : nullptr;
    }

    Testing::EngineHarness engine;
    Testing::KitState kit;
    Platform::AdMediation::ScriptedMediationSdk sdk;
};

TEST_F(BannerOverlayTest, BannerHeightIsTheSdksAdaptiveHeightInPixels) {
    sdk.adaptiveBannerHeight = 60.0f;
    sdk.screenDensity = 2.5f;
    // 60 units at a density of 2.5 make 150 pixels.
    EXPECT_FLOAT_EQ(BannerOverlay::BannerHeight(), 150.0f);
    EXPECT_EQ(Engine::FindObjectOfType<BannerOverlay>(), nullptr) << "reading it makes no backdrop";
}

TEST_F(BannerOverlayTest, StripIsBuiltOnceAdsAreInitialised) {
    BannerOverlay* overlay = BannerOverlay::instance();
    ASSERT_NE(overlay, nullptr);
    // Asking for the strip early must not build it; the ten frames below pass without a panel.
    overlay->SetState(true);
    engine.StepFrames(10);
    EXPECT_EQ(overlay->Panel(), nullptr) << "nothing before ads are initialised";
    AdsInitialized();
    engine.StepFrames(2);
    ASSERT_NE(overlay->Panel(), nullptr);
    EXPECT_EQ(overlay->gameObject().Name(), "[_] BannerOverlay");
    EXPECT_EQ(overlay->Panel()->Name(), "BannerOverlayCanvas");
    auto* canvas = overlay->Panel()->GetComponent<Engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->SortingOrder(), 125);
    Engine::RectTransform* strip = Strip(*overlay);
    ASSERT_NE(strip, nullptr);
    EXPECT_FLOAT_EQ(strip->SizeDelta().y, BannerOverlay::BannerHeight());
    auto* image = strip->gameObject().GetComponent<Engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_FLOAT_EQ(image->Color().a, 0.7f);
}

TEST_F(BannerOverlayTest, StripHangsFromTheBannersEdge) {
    // An edge of 0 is the bottom of the screen and 1 the top. Centered has no edge of its own and
    // is treated like the top.
    struct Case {
        BannerPosition position;
        float edge;
    } cases[] = {{BannerPosition::BottomCenter, 0.0f}, {BannerPosition::BottomLeft, 0.0f},
                 {BannerPosition::TopCenter, 1.0f},    {BannerPosition::Centered, 1.0f}};
    AdsInitialized();
    for (const auto& c : cases) {
        Testing::KitState::Reset();
        // Set again because the reset before it clears kit state between cases.
        Testing::KitState::SetAdsInitialized(true);
        AdnetworksSettings::i().settings.banner.position = c.position;
        BannerOverlay* overlay = BannerOverlay::instance();
        engine.StepFrames(4);
        Engine::RectTransform* strip = Strip(*overlay);
        ASSERT_NE(strip, nullptr);
        EXPECT_FLOAT_EQ(strip->AnchorMin().y, c.edge) << Platform::AdMediation::ToString(c.position);
        EXPECT_FLOAT_EQ(strip->Pivot().y, c.edge) << Platform::AdMediation::ToString(c.position);
        // Removes this overlay and gives the engine a frame to do it, so that instance() builds a
        // new one with the next position.
        Engine::Destroy(&overlay->gameObject());
        engine.StepFrames(1);
    }
}

TEST_F(BannerOverlayTest, AlwaysOnStripComesBackAtTheNextCheck) {
    AdsInitialized();
    BannerOverlay* overlay = BannerOverlay::instance();
    engine.StepFrames(4);
    ASSERT_NE(overlay->Panel(), nullptr);
    // Hides the strip at once, but with the always-on setting this lasts only until the next
    // check.
    overlay->SetState(false);
    EXPECT_FALSE(overlay->Panel()->ActiveSelf());
    Engine::Time::SetTimeScale(0.0f);
    engine.StepSeconds(1.0);
    EXPECT_FALSE(overlay->Panel()->ActiveSelf()) << "the check stands still with the game clock";
    Engine::Time::SetTimeScale(1.0f);
    // Long enough for one check to fall due once the game clock runs again.
    engine.StepSeconds(0.3);
    EXPECT_TRUE(overlay->Panel()->ActiveSelf());
}

TEST_F(BannerOverlayTest, StripFollowsTheBannerUnlessAlwaysOn) {
    // Changed before the overlay exists, so its checks see the setting from the start.
    AdnetworksSettings::i().settings.banner.isShowBannerOverlayAlways = false;
    AdsInitialized();
    BannerOverlay* overlay = BannerOverlay::instance();
    engine.StepFrames(4);
    ASSERT_NE(overlay->Panel(), nullptr);
    // The request to show does not last: the next check finds no banner and hides the strip again.
    overlay->SetState(true);
    engine.StepSeconds(0.3);
    EXPECT_FALSE(overlay->Panel()->ActiveSelf()) << "no banner is showing";
}

}  // namespace
