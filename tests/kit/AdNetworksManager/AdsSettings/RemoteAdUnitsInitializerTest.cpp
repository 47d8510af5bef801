/*
 * Tests how ad unit ids are fetched at start: from the rewards platform first, then from a public
 * fallback file, and from the built-in settings when both fail. A local server plays both sources,
 * and scripted modes make either of them fail. The usual path is to build the initializer, step
 * the engine until it is ready, and apply the result to a copy or member of the built-in settings.
 * Request counts matter as much as the ids, since they show which source was asked and how often.
 * The last tests check parsing and applying a reply without any request.
 */
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "kit/AdNetworksManager/AdsSettings/RemoteAdUnitsInitializer.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"
#include "tests/kit/KindralApi/RewardsPlatformFixture.h"
#include "tools/platform_server/AdUnitIdsRoutes.h"

namespace {

using OvKit::AdNetworks::AdNetworksSettings;
using OvKit::AdNetworks::AdnetworksSettings;
using OvKit::AdNetworks::RemoteAdUnitsInitializer;
using Ids = std::vector<std::string>;

constexpr const char* kPlatformPath = "/get/adUnitIds";

class RemoteAdUnitsInitializerTest : public Testing::RewardsPlatformFixture {
protected:
    // The base set-up comes first, as the routes and the fallback host below need its server.
    void SetUp() override {
        RewardsPlatformFixture::SetUp();
        Tools::AdUnitIdsRoutes::Install(server, Engine::Application::Identifier());
        AdnetworksSettings::i().fallbackAdUnitIdsHost = server.BaseUrl();
        // A one-second limit lets the "hang:2" row further down time out on each try, and keeps
        // its five tries to a few seconds.
        OvKit::OvNetworkingSettings::i().requestTimeoutDefault = 1;
        builtIn.banner.identifierAndroid = "built-in-banner";
        builtIn.interstitial.identifierAndroid = "built-in-inter";
        builtIn.rewarded.identifierAndroid = "built-in-rewarded";
    }
    void TearDown() override {
        // Destroys the initializer before the base takes down what it works with.
        ids.reset();
        RewardsPlatformFixture::TearDown();
    }

    // Building the object is what starts the fetch. In tests that loop, the assignment also
    // destroys the previous row's initializer, so a row never sees an earlier result.
    RemoteAdUnitsInitializer& Start() {
        ids = std::make_unique<RemoteAdUnitsInitializer>();
        return *ids;
    }
    void WaitReady() { ASSERT_TRUE(StepUntilReal([&] { return ids->IsReady(); })); }
    std::string FallbackPath() const { return Tools::AdUnitIdsRoutes::FallbackPath(Engine::Application::Identifier()); }

    // The last resort for ids. Tests with several rows apply replies to a copy of it, since
    // applying overwrites the ids in place.
    AdNetworksSettings builtIn;
    std::unique_ptr<RemoteAdUnitsInitializer> ids;
};

// The standard interstitial id serves both as the single id and as the last entry of the list. An
// answer from the platform is enough, so the fallback file must not be requested at all.
TEST_F(RemoteAdUnitsInitializerTest, PlatformIdsReplaceTheBuiltInOnes) {
    Start();
    WaitReady();
    ids->ApplySettings(builtIn);
    EXPECT_EQ(builtIn.banner.IdentifierSingle(), "local-banner");
    EXPECT_EQ(builtIn.rewarded.IdentifierSingle(), "local-rewarded");
    EXPECT_EQ(builtIn.interstitial.IdentifierSingle(), "local-interstitial");
    EXPECT_EQ(builtIn.interstitial.Identifiers(),
              (Ids{"local-interstitial-high", "local-interstitial-medium", "local-interstitial"}))
        << "the waterfall runs high, medium, standard";
    EXPECT_TRUE(server.RequestsTo("GET", FallbackPath()).empty());
}

TEST_F(RemoteAdUnitsInitializerTest, RequestCarriesTheAppIdentifiersAndConsentWithTheKitCredentials) {
    Start();
    WaitReady();
    const auto requests = server.RequestsTo("GET", kPlatformPath);
    ASSERT_EQ(requests.size(), 1u);
    const auto& r = requests[0];
    // Compares the names as an ordered list, so an added, missing or moved parameter fails here
    // before the values are looked at.
    EXPECT_EQ(Keys(r), (std::vector<std::string>{"packageId", "gameVersion", "googleAdId", "userId", "idfv", "c_adv"}));
    EXPECT_EQ(r.Param("packageId"), Engine::Application::Identifier());
    EXPECT_EQ(r.Param("gameVersion"), Engine::Application::Version());
    EXPECT_EQ(r.Param("googleAdId"), "ad-id-1");
    EXPECT_EQ(r.Param("userId"), "app-user-9");
    EXPECT_EQ(r.Param("idfv"), "set-id-3");
    EXPECT_EQ(r.Param("c_adv"), "true");
    EXPECT_EQ(r.Header("Authorization"), BasicPair());
}

// Thirty frames without a request show that the fetch is held back, not just slow. Once the
// getters are done, one request goes out, so the waiting has not queued up several.
TEST_F(RemoteAdUnitsInitializerTest, RequestWaitsForTheIdentifierGetters) {
    gettersDone = false;
    Start();
    engine.StepFrames(30);
    EXPECT_EQ(server.RequestCount(), 0u);
    EXPECT_FALSE(ids->IsReady());
    gettersDone = true;
    WaitReady();
    EXPECT_EQ(server.RequestsTo("GET", kPlatformPath).size(), 1u);
}

// Whatever goes wrong with the platform's answer, the public fallback file is asked next.
TEST_F(RemoteAdUnitsInitializerTest, FailedPlatformAnswerFallsBackToThePublicFile) {
    // A server error, a 401 or a time-out is tried five times in all. A 404 is taken as final, and
    // so is a successful answer with an unusable body, such as a list or a number in place of an
    // id; these cost one request.
    struct Case {
        const char* mode;
        std::size_t platformRequests;
    } cases[] = {
        {"status:500", 5},  // every try used
        {"status:404", 1},  // a 404 ends the tries at once
        {"status:401", 5},
        {"broken", 1},      // truncated JSON
        {"garbage", 1},     // no JSON at all
        {"body:[\"local-banner\"]", 1},
        {"body:{\"banner_ad_unit_id\": 7}", 1},
        {"hang:2", 5},      // each try times out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // One server is used for all rows, so the old scripts and recorded requests have to go, or
        // the counts below would add up from row to row.
        server.ClearAllScripts();
        server.ClearRequests();
        ASSERT_TRUE(Tools::RewardsPlatformRoutes::ScriptMode(server, "GET", kPlatformPath, c.mode));
        AdNetworksSettings settings = builtIn;
        Start();
        WaitReady();
        EXPECT_EQ(server.RequestsTo("GET", kPlatformPath).size(), c.platformRequests);
        const auto fallback = server.RequestsTo("GET", FallbackPath());
        ASSERT_EQ(fallback.size(), 1u);
        EXPECT_FALSE(fallback[0].HasHeader("Authorization")) << "the public file takes no credentials";
        ids->ApplySettings(settings);
        EXPECT_EQ(settings.banner.IdentifierSingle(), "local-fallback-banner");
        // The fallback gives one interstitial id, so the list shrinks to that id and nothing of a
        // high or medium step remains.
        EXPECT_EQ(settings.interstitial.Identifiers(), Ids{"local-fallback-interstitial"});
        EXPECT_EQ(settings.rewarded.IdentifierSingle(), "local-fallback-rewarded");
    }
}

// Being ready means that the fetch is over, not that it succeeded: WaitReady must return here too,
// or a caller waiting for ids would never start. With no data held, applying leaves the settings
// as they were.
TEST_F(RemoteAdUnitsInitializerTest, BothSourcesFailingLeaveTheBuiltInIds) {
    struct Case {
        const char* fallbackMode;
    } cases[] = {{"status:404"}, {"garbage"}, {"body:null"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fallbackMode);
        server.ClearAllScripts();
        server.ClearRequests();
        // Uses a 404 because it ends the platform's tries after one request and so keeps the rows
        // short.
        ASSERT_TRUE(Tools::RewardsPlatformRoutes::ScriptMode(server, "GET", kPlatformPath, "status:404"));
        ASSERT_TRUE(Tools::RewardsPlatformRoutes::ScriptMode(server, "GET", FallbackPath(), c.fallbackMode));
        AdNetworksSettings settings = builtIn;
        Start();
        WaitReady();
        EXPECT_EQ(server.RequestsTo("GET", kPlatformPath).size(), 1u);
        EXPECT_EQ(server.RequestsTo("GET", FallbackPath()).size(), 1u);
        EXPECT_FALSE(ids->dataRemote());
        ids->ApplySettings(settings);
        EXPECT_EQ(settings.banner.IdentifierSingle(), "built-in-banner");
        EXPECT_EQ(settings.interstitial.IdentifierSingle(), "built-in-inter");
        EXPECT_EQ(settings.rewarded.IdentifierSingle(), "built-in-rewarded");
    }
}

TEST_F(RemoteAdUnitsInitializerTest, DroppedMidRequestIgnoresTheLateAnswer) {
    // Holds the answer back for 0.3 s, so the initializer is gone well before it comes.
    server.ScriptHang("GET", kPlatformPath, 0.3, 1);
    Start();
    // Two frames let the request leave before the object is dropped; the request count at the end
    // confirms that it did.
    engine.StepFrames(2);
    ids.reset();
    // Long enough for the held answer to arrive and be dropped.
    for (int i = 0; i < 600; ++i) {
        engine.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One platform request and no fallback request show that the late answer neither starts a
    // retry nor moves on to the next source.
    EXPECT_EQ(server.RequestsTo("GET", kPlatformPath).size(), 1u);
    EXPECT_TRUE(server.RequestsTo("GET", FallbackPath()).empty());
}

// The three interstitial ids come in waterfall order, high, medium, standard, and all parameters
// are plain strings, so swapped arguments would compile without notice.
RemoteAdUnitsInitializer::RemoteAdIdsData Reply(std::string banner, std::string high, std::string medium,
                                                std::string standard, std::string rewarded) {
    RemoteAdUnitsInitializer::RemoteAdIdsData d;
    d.banner_ad_unit_id = std::move(banner);
    d.interstitial_high_ad_unit_id = std::move(high);
    d.interstitial_medium_ad_unit_id = std::move(medium);
    d.interstitial_ad_unit_id = std::move(standard);
    d.rewarded_ad_unit_id = std::move(rewarded);
    return d;
}

// A reply's empty or missing id keeps the built-in id of its kind: a unit never loses its id to
// a partial reply.
TEST_F(RemoteAdUnitsInitializerTest, RepliesFillTheIdsKindByKind) {
    // The interstitial list is built from high, medium and standard, with empty entries and
    // repeats left out. A missing standard id is replaced by the built-in one, so "high only"
    // gives H followed by built-in-inter, and a reply without any interstitial gives
    // built-in-inter alone.
    struct Case {
        const char* what;
        RemoteAdUnitsInitializer::RemoteAdIdsData reply;
        std::string banner;
        Ids interList;
        std::string interSingle;
        std::string rewarded;
    } cases[] = {
        {"an empty medium", Reply("B", "H", "", "I", "R"), "B", {"H", "I"}, "I", "R"},
        {"one id three times", Reply("B", "X", "X", "X", "R"), "B", {"X"}, "X", "R"},
        {"no banner, no rewarded", Reply("", "H", "M", "I", ""), "built-in-banner", {"H", "M", "I"}, "I", "built-in-rewarded"},
        {"high only", Reply("B", "H", "", "", "R"), "B", {"H", "built-in-inter"}, "built-in-inter", "R"},
        {"no interstitial at all", Reply("B", "", "", "", "R"), "B", {"built-in-inter"}, "built-in-inter", "R"},
    };
    for (const auto& c : cases) {
        AdNetworksSettings settings = builtIn;
        // Apply takes the reply as an argument and needs no initializer object, so these rows send
        // no request.
        RemoteAdUnitsInitializer::Apply(c.reply, settings);
        EXPECT_EQ(settings.banner.IdentifierSingle(), c.banner) << c.what;
        // The banner's list has to follow its single id, or code that reads the list would still
        // use the old one.
        EXPECT_EQ(settings.banner.Identifiers(), Ids{c.banner}) << c.what;
        EXPECT_EQ(settings.interstitial.Identifiers(), c.interList) << c.what;
        EXPECT_EQ(settings.interstitial.IdentifierSingle(), c.interSingle) << c.what;
        EXPECT_EQ(settings.rewarded.IdentifierSingle(), c.rewarded) << c.what;
    }
}

// An object counts as a record even when it is empty, has unknown keys or holds null for an id.
// One id of the wrong type rejects the whole body, as do other kinds of JSON and text that is cut
// off.
TEST_F(RemoteAdUnitsInitializerTest, BodyIsAnIdRecordOrNothing) {
    struct Case {
        const char* body;
        bool parsed;
    } cases[] = {
        {R"({"banner_ad_unit_id":"B"})", true},
        {R"({"banner_ad_unit_id":null,"extra":5})", true},
        {"{}", true},
        {R"({"rewarded_ad_unit_id":["R"]})", false},
        {"[]", false},
        {"\"text\"", false},
        {"{\"banner_ad_unit_id\":", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(RemoteAdUnitsInitializer::Parse(c.body).has_value(), c.parsed) << c.body;
}

}  // namespace
