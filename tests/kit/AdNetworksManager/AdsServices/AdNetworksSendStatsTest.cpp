/*
 * Checks that ad revenue callbacks from the mediation SDK turn into "ad_impression" analytics
 * events. A scripted SDK fires the callbacks, AdNetworksSendStats hears them while it is alive,
 * and the tests read the resulting events back from the analytics log file. The SDK in use is a
 * global pointer, so the fixture installs its own before a test builds a stats object and removes
 * it afterwards.
 */
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "kit/AdNetworksManager/AdsServices/AdNetworksSendStats.h"
#include "kit/AdNetworksManager/AdsSettings/AdnetworksSettings.h"
#include "platform/AdMediation/MediationSdk.h"
#include "platform/AdMediation/ScriptedMediationSdk.h"
#include "platform/AppServices/Analytics.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::AdNetworks::AdNetworksSendStats;
using OvKit::AdNetworks::AdUnitType;
using Platform::AdMediation::MediationSdk;
using Format = Platform::AdMediation::ScriptedMediationSdk::Format;

// Exists so that the engine member can be built with its options in its initializer, from a folder
// made just before it.
Testing::EngineHarness::Options InFolder(const Testing::TempDir& dir) {
    Testing::EngineHarness::Options o;
    o.dataDir = dir.Path();
    return o;
}

class AdNetworksSendStatsTest : public ::testing::Test {
protected:
    AdNetworksSendStatsTest() { MediationSdk::Use(&sdk); }
    // Runs before the members are destroyed, so the global pointer is cleared while sdk still
    // exists.
    ~AdNetworksSendStatsTest() override { MediationSdk::Use(nullptr); }

    // The "ad_impression" events the app-services SDK received, their parameters in order.
    std::vector<Engine::Json> Impressions() const {
        // Reads the whole log again on each call, so a later call also returns the events of
        // earlier ones; the count of 4 in the first test includes its first event.
        std::vector<Engine::Json> events;
        std::ifstream in(Platform::AppServices::Analytics::LogFile());
        for (std::string line; std::getline(in, line);) {
            // With exceptions switched off, a line that is not valid JSON gives a discarded value,
            // which fails is_object and is skipped.
            auto j = Engine::Json::parse(line, nullptr, false);
            if (j.is_object() && j.value("kind", "") == "event" && j.value("name", "") == "ad_impression")
                events.push_back(j["parameters"]);
        }
        return events;
    }

    // Must stay above engine: members are built in order of declaration and engine's initializer
    // reads this folder's path. The reverse order at destruction keeps the folder until the engine
    // is gone.
    Testing::TempDir data;
    Testing::EngineHarness engine{InFolder(data)};
    Testing::KitState kit;
    Platform::AdMediation::ScriptedMediationSdk sdk;
};

TEST_F(AdNetworksSendStatsTest, EveryRevenueCallbackBecomesAnImpressionEvent) {
    AdNetworksSendStats stats;
    sdk.FireRevenuePaid(Format::Interstitial, "inter-1", 0.0125);
    const auto events = Impressions();
    ASSERT_EQ(events.size(), 1u);
    const Engine::Json& p = events[0];
    // Matches the eleven parameters named below, so an extra parameter fails the test just as a
    // missing one does.
    EXPECT_EQ(p.size(), 11u);
    EXPECT_EQ(p["ad_platform"], "MaxAds");
    EXPECT_EQ(p["ad_source"], "ScriptedNetwork");
    EXPECT_EQ(p["ad_unit_name"], "inter-1");
    EXPECT_EQ(p["ad_format"], "INTER");
    EXPECT_DOUBLE_EQ(p["value"].get<double>(), 0.0125);
    EXPECT_EQ(p["currency"], "USD");
    EXPECT_EQ(p["precision"], "exact");
    EXPECT_EQ(p["NetworkPlacement"], "scripted-placement");
    EXPECT_EQ(p["Placement"], "");
    EXPECT_EQ(p["CreativeIdentifier"], "scripted-creative");
    EXPECT_EQ(p["CalledFrom"], "");

    sdk.FireRevenuePaid(Format::Rewarded, "rew-1");
    sdk.FireRevenuePaid(Format::Banner, "banner-1");
    sdk.FireRevenuePaid(Format::MRec, "mrec-1");
    EXPECT_EQ(Impressions().size(), 4u) << "all four formats are reported";
}

// The text is stored by kind. The interstitial event in between neither carries nor uses up the
// rewarded text; the first rewarded event takes it and the second finds none left.
TEST_F(AdNetworksSendStatsTest, HandedTextGoesWithTheNextEventOfItsKindOnly) {
    AdNetworksSendStats stats;
    stats.SetMessageImpression(AdUnitType::rewarded_video, "shopGetCoins");
    stats.SetMessageImpression(AdUnitType::none, "mrec-slot");
    sdk.FireRevenuePaid(Format::Interstitial, "inter-1");
    sdk.FireRevenuePaid(Format::Rewarded, "rew-1");
    sdk.FireRevenuePaid(Format::Rewarded, "rew-1");
    sdk.FireRevenuePaid(Format::MRec, "mrec-1");
    const auto events = Impressions();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["CalledFrom"], "");
    EXPECT_EQ(events[1]["CalledFrom"], "shopGetCoins");
    EXPECT_EQ(events[2]["CalledFrom"], "") << "one-shot";
    EXPECT_EQ(events[3]["CalledFrom"], "mrec-slot") << "a medium rectangle counts as kind none";
}

// Both rewarded formats map to one kind, while a medium rectangle has no kind of its own and
// shares none with an unrecognised text.
TEST_F(AdNetworksSendStatsTest, FormatTextGivesTheKind) {
    struct Case {
        const char* format;
        AdUnitType type;
    } cases[] = {{"REWARDED", AdUnitType::rewarded_video}, {"REWARDED_INTER", AdUnitType::rewarded_video},
                 {"INTER", AdUnitType::interstitial},      {"BANNER", AdUnitType::banner},
                 {"MREC", AdUnitType::none},                {"", AdUnitType::none}};
    for (const auto& c : cases) EXPECT_EQ(AdNetworksSendStats::TypeOfFormat(c.format), c.type) << c.format;
}

TEST_F(AdNetworksSendStatsTest, SwitchedOffOrDisposedSendsNothing) {
    OvKit::AdNetworks::AdnetworksSettings::i().isSendImpressionEvent = false;
    {
        // The inner scope separates the two causes of silence: here the object listens but the
        // setting is off. After the scope the setting is on again, so only the object's disposal
        // explains that the second callback sends nothing.
        AdNetworksSendStats stats;
        sdk.FireRevenuePaid(Format::Interstitial, "inter-1");
    }
    OvKit::AdNetworks::AdnetworksSettings::i().isSendImpressionEvent = true;
    sdk.FireRevenuePaid(Format::Interstitial, "inter-1");
    EXPECT_TRUE(Impressions().empty());
}

}  // namespace
