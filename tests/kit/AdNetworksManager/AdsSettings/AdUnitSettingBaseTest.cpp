/*
 * Tests the ad unit settings that hold ids and presets, without an engine or stored state. The
 * first two tests cover how a single id and a list of ids work together, where reading the list
 * also tidies it. The last covers how an interstitial preset is looked up by name, with the main
 * preset as the answer when no name matches.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/AdNetworksManager/AdsSettings/AdUnitSettingBase.h"
#include "kit/AdNetworksManager/AdsSettings/SettingInterstitial.h"

namespace {

using OvKit::AdNetworks::AdUnitSettingBase;
using OvKit::AdNetworks::InterstitialPreset;
using OvKit::AdNetworks::SettingInterstitial;
using Ids = std::vector<std::string>;

// Tidying drops empty entries and later repeats and keeps the order of the rest. The single id
// steps in only when nothing is left; a list of its own, such as {"A"} beside "S", does not get
// "S" added.
TEST(AdUnitSettingBase, IdListIsTidiedAroundTheSingleId) {
    struct Case {
        const char* what;
        std::string single;
        Ids list;
        Ids tidied;
    } cases[] = {
        {"no list", "S", {}, {"S"}},
        {"only empty entries", "S", {"", ""}, {"S"}},
        {"repeats and empties", "S", {"A", "", "A", "B"}, {"A", "B"}},
        {"a list of its own", "S", {"A"}, {"A"}},
        {"empty single id, no list", "", {}, {""}},
    };
    for (auto& c : cases) {
        AdUnitSettingBase settings;
        settings.identifierAndroid = c.single;
        settings.identifiersAndroid = c.list;
        EXPECT_EQ(settings.Identifiers(), c.tidied) << c.what;
        EXPECT_EQ(settings.IdentifierSingle(), c.single) << c.what << ": the single id never changes";
    }
}

// The list setter tidies as well, so {"H", "", "H", "I"} is stored as H, I. Unlike a read, it
// leaves a list of empty entries empty; the single id comes in at the next call of Identifiers().
TEST(AdUnitSettingBase, SettersReplaceTheSingleIdAndTheList) {
    AdUnitSettingBase settings;
    settings.SetIdetifier("X");
    EXPECT_EQ(settings.IdentifierSingle(), "X");
    EXPECT_EQ(settings.identifiersAndroid, Ids{"X"});
    settings.SetIdetifiers({"H", "", "H", "I"}, "I");
    EXPECT_EQ(settings.IdentifierSingle(), "I");
    EXPECT_EQ(settings.identifiersAndroid, (Ids{"H", "I"}));
    settings.SetIdetifiers({"", ""}, "I");
    EXPECT_TRUE(settings.identifiersAndroid.empty());
    EXPECT_EQ(settings.Identifiers(), Ids{"I"}) << "reading tidies an empty list back to the single id";
}

TEST(SettingInterstitial, PresetIsPickedByExactNameElseMain) {
    SettingInterstitial settings;
    settings.main.name = "standard";
    InterstitialPreset first, second, other;
    first.name = second.name = "mid_game";
    first._isShowAdsBreakPopup = true;
    other.name = "Mid_Game";
    // The assignment copies the presets, so the checks below compare with addresses inside
    // settings.custom. "Mid_Game" stands first on purpose: a lookup that ignored case would return
    // it for "mid_game".
    settings.custom = {other, first, second};
    EXPECT_EQ(&settings.GetPreset(""), &settings.main);
    EXPECT_EQ(&settings.GetPreset("nothing"), &settings.main);
    EXPECT_EQ(&settings.GetPreset("standard"), &settings.main);
    EXPECT_EQ(&settings.GetPreset("mid_game"), &settings.custom[1]) << "the first of two with one name";
    EXPECT_EQ(&settings.GetPreset("Mid_Game"), &settings.custom[0]) << "names are case-sensitive";
}

}  // namespace
