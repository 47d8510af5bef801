/*
 * Tests how the show cap of an ad unit is chosen from two remote keys, one for the unit's id and
 * one for its kind. The kind's value goes first, and the id's value takes over once the kind key
 * has been found missing from fetched values. A cap object remembers that switch between reads, so
 * the number and order of Value() calls matter in these tests.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "kit/AdNetworksManager/AdsServices/AdUnitShowCapMultiKey.h"
#include "tests/kit/OvUtils/RemoteValues/ScriptedRemoteSource.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::AdNetworks::AdUnitShowCapMultiKey;
using OvKit::AdNetworks::AdUnitType;

class AdUnitShowCapMultiKeyTest : public ::testing::Test {
protected:
    Testing::EngineHarness engine;
    Testing::KitState kit;
    Testing::ScriptedRemoteSource remote;
};

TEST_F(AdUnitShowCapMultiKeyTest, KeysNameTheIdAndTheKind) {
    struct Case {
        AdUnitType type;
        const char* typeKey;
    } cases[] = {{AdUnitType::banner, "adShowCap_banner"},
                 {AdUnitType::interstitial, "adShowCap_inter"},
                 {AdUnitType::rewarded_video, "adShowCap_rewarded"},
                 {AdUnitType::none, "adShowCap_universal"}};
    for (const auto& c : cases) {
        AdUnitShowCapMultiKey cap("id-7", c.type);
        EXPECT_EQ(cap.IdKey(), "adShowCap_id-7");
        EXPECT_EQ(cap.TypeKey(), c.typeKey);
        EXPECT_EQ(cap.Value(), AdUnitShowCapMultiKey::CAP_DEFAULT) << "no remote values yet";
    }
}

TEST_F(AdUnitShowCapMultiKeyTest, UnknownKindIsReportedOnTheEngineLog) {
    Testing::LogCapture log;
    // The constructor itself writes the message, so the capture has to be in place before it.
    AdUnitShowCapMultiKey cap("id-7", AdUnitType::none);
    EXPECT_TRUE(log.Contains("WRONG AD SETTINGS FOR id-7"));
}

// Reads twice because a read can change which key the next one uses; with the kind key present,
// the answer stays 5 and the id's 2 is never taken.
TEST_F(AdUnitShowCapMultiKeyTest, KindCapDecidesWhenRemoteConfigurationHasIt) {
    remote.Fetch({{"adShowCap_inter", "5"}, {"adShowCap_id-7", "2"}});
    AdUnitShowCapMultiKey cap("id-7", AdUnitType::interstitial);
    EXPECT_EQ(cap.Value(), 5);
    EXPECT_EQ(cap.Value(), 5);
}

// The read before the fetch must not cause the switch. The first read after it finds no kind
// value, gives the default and switches, so the next read gives 2. From then on a newly fetched
// kind value of 9 is ignored and the id's 3 is used.
TEST_F(AdUnitShowCapMultiKeyTest, IdCapTakesOverFromTheReadAfterTheKindKeyWasFoundMissing) {
    AdUnitShowCapMultiKey cap("id-7", AdUnitType::interstitial);
    EXPECT_EQ(cap.Value(), AdUnitShowCapMultiKey::CAP_DEFAULT);
    remote.Fetch({{"adShowCap_id-7", "2"}});
    EXPECT_EQ(cap.Value(), AdUnitShowCapMultiKey::CAP_DEFAULT) << "the first read after the fetch still goes by kind";
    EXPECT_EQ(cap.Value(), 2);
    remote.Fetch({{"adShowCap_inter", "9"}, {"adShowCap_id-7", "3"}});
    EXPECT_EQ(cap.Value(), 3) << "the kind value is read no more in this run";
}

TEST_F(AdUnitShowCapMultiKeyTest, KindCapCachedByAnEarlierRunDecidesBeforeTheFetch) {
    {
        remote.Fetch({{"adShowCap_rewarded", "4"}});
        AdUnitShowCapMultiKey earlier("id-7", AdUnitType::rewarded_video);
        EXPECT_EQ(earlier.Value(), 4);
    }
    // Stands for the start of a new run. Nothing is fetched after it, so the 4 has to come from
    // what the earlier run left behind.
    Testing::KitState::Reset();
    AdUnitShowCapMultiKey cap("id-7", AdUnitType::rewarded_video);
    EXPECT_EQ(cap.Value(), 4);
}

}  // namespace
