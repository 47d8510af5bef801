/*
 * Tests the ad settings as a whole: the values that come with the shipped configuration, and the
 * two helpers that derive lists of unit ids from them. The configuration test reads the shared
 * settings objects, while the helper tests build settings of their own with Units. The helpers'
 * results keep the order banner, interstitial, rewarded, which the expected lists rely on.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/AdNetworksManager/AdsLoadingPopup/LoadingScreenPopupSettings.h"
#include "kit/AdNetworksManager/AdsSettings/AdNetworksSettingsExt.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::AdNetworks::AdNetworksSettings;
using OvKit::AdNetworks::AdNetworksSettingsExt;
using OvKit::AdNetworks::AdnetworksSettings;
using Platform::AdMediation::BannerPosition;
using OvKit::AdNetworks::LoadingScreenPopupSettings;
using Ids = std::vector<std::string>;

class AdnetworksSettingsTest : public ::testing::Test {
protected:
    Testing::EngineHarness engine;
    Testing::KitState kit;
};

// Most values are checked for being present or in range rather than for an exact number, so ids
// and timings can be tuned without touching this test. The preset name "mid_game" is exact,
// because an unknown name would quietly give the main preset.
TEST_F(AdnetworksSettingsTest, ShippedConfigsGivesIdsPresetsAndTheBannerAtTheBottom) {
    AdnetworksSettings& ads = AdnetworksSettings::i();
    AdNetworksSettings& units = ads.settings;
    EXPECT_FALSE(units.banner.IdentifierSingle().empty());
    EXPECT_FALSE(units.interstitial.IdentifierSingle().empty());
    EXPECT_FALSE(units.rewarded.IdentifierSingle().empty());
    EXPECT_EQ(units.banner.position, BannerPosition::BottomCenter);
    EXPECT_TRUE(Platform::AdMediation::IsBottom(units.banner.position));
    EXPECT_TRUE(ads.isSendImpressionEvent);
    EXPECT_EQ(units.interstitial.GetPreset("mid_game").name, "mid_game") << "the game's mid-game preset";
    EXPECT_TRUE(units.interstitial.GetPreset("mid_game")._isShowAdsBreakPopup);
    EXPECT_GT(units.interstitial.GetPreset("").intervals.intervals.delayBetweenAds, 0.0f);
    // A search that may start only at position 0 is a test for the prefix: any other result than 0
    // means that the text does not begin with it.
    EXPECT_EQ(ads.fallbackAdUnitIdsHost.rfind("https://", 0), 0u);

    LoadingScreenPopupSettings& popup = LoadingScreenPopupSettings::i();
    EXPECT_TRUE(popup.isTimeStop);
    EXPECT_GT(popup.timeToShow.Value(), 0.0f);
    EXPECT_GE(popup.startingCount.Value(), 0);
}

// Takes a list and a single id for each kind, in the order banner, interstitial, rewarded. The two
// are set on their own, so a test can also build settings whose list is empty or lacks the single
// id.
AdNetworksSettings Units(Ids banner, std::string bannerSingle, Ids inter, std::string interSingle, Ids rewarded,
                         std::string rewardedSingle) {
    AdNetworksSettings s;
    s.banner.identifiersAndroid = std::move(banner);
    s.banner.identifierAndroid = std::move(bannerSingle);
    s.interstitial.identifiersAndroid = std::move(inter);
    s.interstitial.identifierAndroid = std::move(interSingle);
    s.rewarded.identifiersAndroid = std::move(rewarded);
    s.rewarded.identifierAndroid = std::move(rewardedSingle);
    return s;
}

// With true the lists are joined, and the banner's empty list counts as its single id "B". That id
// occurs again in the rewarded list and is not removed, since repeats are dropped within one kind
// and not between kinds.
TEST_F(AdnetworksSettingsTest, UnitsToInitAreTheListsOrTheThreeSingleIds) {
    AdNetworksSettings s = Units({}, "B", {"H", "M", "I"}, "I", {"R", "B"}, "R");
    EXPECT_EQ(AdNetworksSettingsExt::GetAdUnitsToInit(s, true), (Ids{"B", "H", "M", "I", "R", "B"}))
        << "repeats across kinds are kept";
    // With false the lists are not used: "H" is missing from the result, and there are three
    // entries even where a kind has no id, so the position still tells the kind.
    AdNetworksSettings empty = Units({}, "", {"H", "I"}, "I", {}, "");
    EXPECT_EQ(AdNetworksSettingsExt::GetAdUnitsToInit(empty, false), (Ids{"", "I", ""}));
}

// What is left of each list once its single id is taken out: nothing of {"B"}, H and M of the
// interstitials, R2 of the rewarded ones. A kind without a list has just its single id and so adds
// nothing.
TEST_F(AdnetworksSettingsTest, ExtraUnitsAreTheListEntriesBesideEachSingleId) {
    AdNetworksSettings s = Units({"B"}, "B", {"H", "M", "I"}, "I", {"R1", "R2"}, "R1");
    EXPECT_EQ(AdNetworksSettingsExt::GetExtraUnits(s), (Ids{"H", "M", "R2"}));
    AdNetworksSettings single = Units({}, "B", {}, "I", {}, "R");
    EXPECT_TRUE(AdNetworksSettingsExt::GetExtraUnits(single).empty());
}

}  // namespace
