/*
 * Checks when an interstitial may follow the app's start, an earlier interstitial or a rewarded
 * video. AdsIntervals keeps the time stamps, and IntervalsSettings compares them with the delay
 * that applies: the first one until SetAdsShowed is called, the normal one after that. Stamps and
 * the shown mark are static and so shared by the presets, which is why a test that loops over
 * cases resets the state in each round. Time is mostly moved on the wall clock alone.
 */
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "kit/AdNetworksManager/AdsIntervals/AdsIntervals.h"
#include "kit/AdNetworksManager/AdsIntervals/IntervalsSettings.h"
#include "tests/kit/OvUtils/RemoteValues/ScriptedRemoteSource.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::AdNetworks::AdsIntervals;
using OvKit::AdNetworks::IntervalsSettings;

// Builds a preset with delays in seconds. A negative first delay means that there is none and the
// normal one applies from the start; an empty key means that the default remote key is read.
IntervalsSettings Pacing(float between, float first, bool isRemote = false, const char* key = "",
                         bool isRemoteFirst = false, const char* firstKey = "") {
    IntervalsSettings s;
    s.intervals.delayBetweenAds = between;
    s.intervals.delayFirst = first;
    s.intervals.isRemote = isRemote;
    s.intervals.remoteKeyCustom = key;
    s.intervals.isRemoteFirst = isRemoteFirst;
    s.intervals.remoteKeyFirstCustom = firstKey;
    return s;
}

class AdsIntervalsTest : public ::testing::Test {
protected:
    // Seconds of wall-clock time, the game clock standing still.
    void Wait(double seconds) { engine.WallClock().Advance(seconds); }

    Testing::EngineHarness engine;
    Testing::KitState kit;
    Testing::ScriptedRemoteSource remote;
};

TEST_F(AdsIntervalsTest, ClockStartsAtTheAppsStartWhateverTheFirstReader) {
    engine.StepSeconds(10.0);
    // Reading the times below does not depend on CheckInit having run: the clock counts from the
    // app's start.
    EXPECT_FALSE(AdsIntervals::isInitied());
    EXPECT_NEAR(AdsIntervals::secondsAfterInit(), 10.0, 0.05);
    EXPECT_NEAR(AdsIntervals::secondsAfterLastAds(), 10.0, 0.05) << "before the first interstitial: since the start";
    // 1e9 seconds are more than 31 years, so a video that was never shown cannot hold an
    // interstitial back.
    EXPECT_GT(AdsIntervals::secondsAfterRewarded(), 1e9) << "no rewarded video yet";
}

TEST_F(AdsIntervalsTest, DisplaysRestartTheirOwnStamps) {
    AdsIntervals::CheckInit();
    Wait(100);
    AdsIntervals::OnAdsWatch();
    Wait(20);
    AdsIntervals::OnRewardedWatch();
    Wait(5);
    // The interstitial was stamped at 100 s and the video at 120 s. It is now 125 s, which gives
    // 25, 5 and 125. The permission below goes by the more recent of the two displays, 5 s ago.
    EXPECT_DOUBLE_EQ(AdsIntervals::secondsAfterLastAds(), 25.0);
    EXPECT_DOUBLE_EQ(AdsIntervals::secondsAfterRewarded(), 5.0);
    EXPECT_DOUBLE_EQ(AdsIntervals::secondsAfterInit(), 125.0);
    EXPECT_TRUE(AdsIntervals::IsAllowedToShow(5.0)) << "exactly the delay allows";
    EXPECT_FALSE(AdsIntervals::IsAllowedToShow(5.5));
}

TEST_F(AdsIntervalsTest, FirstInterstitialWaitsForItsOwnDelayOrTheNormalOne) {
    struct Case {
        const char* what;
        float first;
        double allowedFrom;  // seconds after start
    } cases[] = {
        {"no first delay", -1.0f, 60.0},
        {"first at once", 0.0f, 0.0},
        {"first after 30 s", 30.0f, 30.0},
    };
    for (const auto& c : cases) {
        // Without the reset, the stamps and the shown mark of the previous round would decide this
        // one.
        Testing::KitState::Reset();
        IntervalsSettings preset = Pacing(60.0f, c.first);
        AdsIntervals::CheckInit();
        // A delay of 0 has no moment before it to test, and the wait would be negative.
        if (c.allowedFrom > 0.0) {
            Wait(c.allowedFrom - 0.5);
            EXPECT_FALSE(preset.isAdsAllowed()) << c.what;
            Wait(0.5);
        }
        EXPECT_TRUE(preset.isAdsAllowed()) << c.what;

        // Two separate notes of one display: this one restarts the clock, the next one moves the
        // presets from the first delay to the normal one.
        AdsIntervals::OnAdsWatch();
        IntervalsSettings::SetAdsShowed();
        Wait(59.0);
        EXPECT_FALSE(preset.isAdsAllowed()) << c.what << ": later ones are 60 s apart";
        Wait(1.0);
        EXPECT_TRUE(preset.isAdsAllowed()) << c.what;
    }
}

TEST_F(AdsIntervalsTest, RecentRewardedVideoHoldsInterstitialsBack) {
    IntervalsSettings preset = Pacing(30.0f, -1.0f);
    AdsIntervals::CheckInit();
    // Far beyond the 30 s delay, so only the rewarded video can be the reason for the refusal. It
    // refuses 10 s after the video and allows at exactly 30 s.
    Wait(600);
    AdsIntervals::OnRewardedWatch();
    Wait(10);
    EXPECT_FALSE(preset.isAdsAllowed());
    Wait(20);
    EXPECT_TRUE(preset.isAdsAllowed());
}

TEST_F(AdsIntervalsTest, DisplayOfOnePresetMovesEveryPresetToItsNormalDelay) {
    IntervalsSettings a = Pacing(60.0f, 0.0f);
    IntervalsSettings b = Pacing(45.0f, 5.0f);
    EXPECT_FLOAT_EQ(b.DelayCurrent(), 5.0f);
    // A static call with no preset named: a goes from 0 to 60 and b from 5 to 45.
    IntervalsSettings::SetAdsShowed();
    EXPECT_FLOAT_EQ(a.DelayCurrent(), 60.0f);
    EXPECT_FLOAT_EQ(b.DelayCurrent(), 45.0f);
}

TEST_F(AdsIntervalsTest, RemoteDelaysReadTheDefaultOrTheCustomKey) {
    // The first two are the default keys, the other two the custom ones. A key the source does not
    // have leaves the built-in delay standing, as in the last case with 10 and 60.
    remote.Fetch({{"inter_delay", "12"}, {"first_inter_delay", "3"}, {"my_delay", "99"}, {"my_first", "7"}});
    struct Case {
        const char* what;
        IntervalsSettings preset;
        float first, normal;
    } cases[] = {
        {"built in", Pacing(60.0f, 10.0f), 10.0f, 60.0f},
        {"default keys", Pacing(60.0f, 10.0f, true, "", true, ""), 3.0f, 12.0f},
        {"custom keys", Pacing(60.0f, 10.0f, true, "my_delay", true, "my_first"), 7.0f, 99.0f},
        {"keys absent remotely", Pacing(60.0f, 10.0f, true, "none", true, "none_first"), 10.0f, 60.0f},
    };
    // The first delays have to be read before SetAdsShowed, which switches the presets to their
    // normal delay.
    for (auto& c : cases) {
        EXPECT_FLOAT_EQ(c.preset.DelayCurrent(), c.first) << c.what;
        EXPECT_FLOAT_EQ(c.preset.intervals.DelayCurrent(), c.first) << c.what;
    }
    IntervalsSettings::SetAdsShowed();
    for (auto& c : cases) EXPECT_FLOAT_EQ(c.preset.DelayCurrent(), c.normal) << c.what;
}

}  // namespace
