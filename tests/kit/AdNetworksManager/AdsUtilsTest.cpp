/*
 * Checks the ads switch, the session-end time, the not-ready popup and the limited data use option
 * of AdsUtils against a test engine. Where it can, a test looks at a result from two sides:
 * through AdsUtils, and in the preference key, dialog or platform setting where it ends up.
 * AdsUtils holds the switch in memory for a run, so a stored value planted by a test counts only
 * before the first AdsEnabled call or after KitState::Reset.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/dialogs/DialogOverlay.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferenceStore.h"
#include "kit/AdNetworksManager/AdsUtils.h"
#include "kit/ConfigManager/AppInit.h"
#include "kit/MobileNativePopups/MobileNativePopupsController.h"
#include "kit/OvUtils/Prefs/PlayerPrefsManager.h"
#include "platform/AudienceNetwork/AdSettings.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using Engine::PlayerPrefs;
using OvKit::AdNetworks::AdsUtils;

class AdsUtilsTest : public ::testing::Test {
protected:
    // Declared before kit, so the engine is built first and destroyed last, and the kit state goes
    // away while the engine still exists.
    Testing::EngineHarness engine;
    Testing::KitState kit;
};

TEST_F(AdsUtilsTest, AdsAreOnUntilSwitchedOff) {
    EXPECT_TRUE(AdsUtils::AdsEnabled());
    EXPECT_FALSE(PlayerPrefs::HasKey("__ALLINONE_ADS_ENABLED")) << "reading writes nothing";
}

TEST_F(AdsUtilsTest, SwitchingOffIsStoredAndFlushedAtOnce) {
    EXPECT_TRUE(AdsUtils::AdsEnabled());
    // Starts from a flushed store, so zero pending changes at the end means that SetAdsEnabled
    // saved its own write.
    engine.Runtime().Prefs().Save();
    AdsUtils::SetAdsEnabled(false);
    EXPECT_FALSE(AdsUtils::AdsEnabled());
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("__ALLINONE_ADS_ENABLED", -1), 0);
    EXPECT_EQ(engine.Runtime().Prefs().PendingChanges(), 0u) << "a no-ads purchase must survive a crash";
}

TEST_F(AdsUtilsTest, SwitchIsReadOncePerRun) {
    EXPECT_TRUE(AdsUtils::AdsEnabled());
    // PlayerPrefsManager puts "__" before the key, so this changes the stored switch without going
    // through AdsUtils.
    OvKit::PlayerPrefsManager::SetBool("ALLINONE_ADS_ENABLED", false);
    EXPECT_TRUE(AdsUtils::AdsEnabled());
    Testing::KitState::Reset();  // the next run
    EXPECT_FALSE(AdsUtils::AdsEnabled());
}

// An older build kept the switch as a raw int under the key without prefix: any value but 1
// turns ads off and rewrites the kit preference.
TEST_F(AdsUtilsTest, OlderRawSwitchOtherThanOneTurnsAdsOffForGood) {
    struct Case {
        int raw;
        bool enabled;
    } cases[] = {{0, false}, {2, false}, {-1, false}, {1, true}};
    for (const auto& c : cases) {
        // Reset drops the switch held in memory and DeleteAll the prefixed key that an earlier
        // case wrote. Without both, the 0 left by the first case could decide the later ones.
        Testing::KitState::Reset();
        PlayerPrefs::DeleteAll();
        PlayerPrefs::SetInt("ALLINONE_ADS_ENABLED", c.raw);
        EXPECT_EQ(AdsUtils::AdsEnabled(), c.enabled) << c.raw;
        if (!c.enabled) {
            EXPECT_EQ(PlayerPrefs::GetInt("__ALLINONE_ADS_ENABLED", -1), 0) << c.raw;
        }
    }
}

TEST_F(AdsUtilsTest, SessionEndIsStoredInUtcAndFlushed) {
    EXPECT_EQ(AdsUtils::SecondsSinceLastSessionEnd(), 0.0) << "nothing stored: now";
    AdsUtils::OnSessionEnd();
    EXPECT_EQ(engine.Runtime().Prefs().PendingChanges(), 0u);
    EXPECT_TRUE(OvKit::PlayerPrefsManager::HasKey("adnetwSessionEndTime_dt"));
    // Moves local time by 18000 seconds, which would show in the result if the end were stored or
    // compared in local time.
    engine.WallClock().SetLocalOffsetHours(5.0);
    engine.WallClock().Advance(90.5);
    EXPECT_EQ(AdsUtils::SecondsSinceLastSessionEnd(), 90.0) << "halves go to even";
    engine.WallClock().Advance(1.0);
    // 90.5 went down to 90, while 91.5 goes up to 92, so both halves land on the even neighbour.
    EXPECT_EQ(AdsUtils::SecondsSinceLastSessionEnd(), 92.0);
    // Leaves the clock 108.5 seconds before the stored end; the negative result is passed on and
    // not clamped to zero.
    engine.WallClock().Advance(-200.0);
    EXPECT_LT(AdsUtils::SecondsSinceLastSessionEnd(), 0.0);
}

TEST_F(AdsUtilsTest, NotReadyPopupIsTheNativeMessage) {
    OvKit::AppInit::InitializeServices(
        {{"MobileNativePopupsController", &OvKit::MobileNativePopupsController::InitializeService}});
    engine.Runtime().Scenes().Register("Empty", [](Engine::Scene&) {});
    engine.Runtime().Scenes().LoadScene("Empty");
    engine.StepFrames(2);
    AdsUtils::ShowPopupAdsNotReady();
    // Asks the overlay anew on each call, because the dialog appears only some frames after the
    // request.
    const auto current = [] { return Engine::DialogOverlay::Current().CurrentDialog(); };
    engine.StepUntil(30, [&] { return current() != nullptr; }, "the native message");
    ASSERT_NE(current(), nullptr);
    EXPECT_EQ(current()->title, "");
    EXPECT_EQ(current()->message, "Ads are not ready. Please wait and try again.");
    ASSERT_EQ(current()->buttons.size(), 1u);
    EXPECT_EQ(current()->buttons[0].text, "Ok");
}

TEST_F(AdsUtilsTest, LimitedDataUseIsTheOneOptionForEveryRegion) {
    AdsUtils::AudienceApplyLDU();
    const auto& options = Platform::AudienceNetwork::AdSettings::DataProcessing();
    ASSERT_TRUE(options);
    EXPECT_EQ(options->options, std::vector<std::string>{"LDU"});
    EXPECT_EQ(options->country, 0);
    EXPECT_EQ(options->state, 0);
}

}  // namespace
