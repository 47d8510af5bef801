/*
 * Runs the desktop consent platform through whole sessions: load a ruleset, show the banner,
 * answer it, then read the decision back as service consents, a TC string and a US privacy string.
 * The platform answers on later frames, so the tests step the engine after each call before they
 * look at a result. A restart is played by destroying the platform and launching another on the
 * same data folder, so the second one can know the decision only from the stored file.
 */
#include "platform/ConsentManagement/DesktopConsentPlatform.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/ConsentManagement/TcString.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using namespace Platform::ConsentManagement;

constexpr const char* Shipped = "ricolith-android";
// Template id of the essential service, the one that stays granted when everything is denied.
constexpr const char* PlatformTemplate = "H1Vl5NidjWX";

// Gives each test its own temporary data folder and an engine that uses it. The callbacks write
// into ready and error, so both must outlive the platform that Launch returns.
class DesktopConsentPlatformTest : public ::testing::Test {
protected:
    std::unique_ptr<DesktopConsentPlatform> Launch() {
        auto platform = std::make_unique<DesktopConsentPlatform>(data.Path());
        // Cleared so that a status left by an earlier launch cannot pass for the answer of this
        // one. If initialisation fails, ready stays empty and error holds the reason.
        ready.reset();
        platform->Initialize(Shipped, {}, [this](const ReadyStatus& s) { ready = s; }, [this](const std::string& e) { error = e; });
        engine.Step();
        return platform;
    }
    // Shows the first layer, answers it with the given button and lets the answer arrive.
    ConsentUserResponse Answer(DesktopConsentPlatform& platform, void (FirstLayerBanner::*button)()) {
        // The callback writes into this local by reference, so the answer has to arrive before the
        // function returns. That is what the two frames below are for.
        std::optional<ConsentUserResponse> response;
        platform.ShowFirstLayer({FirstLayerLayout::Sheet, ""}, [&](const ConsentUserResponse& r) { response = r; });
        EXPECT_NE(platform.Banner(), nullptr);
        (platform.Banner()->*button)();
        engine.StepFrames(2);
        EXPECT_TRUE(response.has_value());
        return response.value_or(ConsentUserResponse{});
    }
    static int Granted(const std::vector<ServiceConsent>& consents) {
        int n = 0;
        for (const auto& c : consents) n += c.status ? 1 : 0;
        return n;
    }

    // Must stay above engine, whose initialiser reads the path. Members are destroyed in reverse
    // order, so the engine also ends before its folder goes.
    Testing::TempDir data;
    Testing::EngineHarness engine{{.dataDir = data.Path()}};
    std::optional<ReadyStatus> ready;
    std::string error;
};

TEST_F(DesktopConsentPlatformTest, TheShippedRulesetNamesEveryServiceOfTheDataProcessorTable) {
    std::string why;
    // Loaded directly, without a platform, so a failure here points at the ruleset itself and why
    // carries the reason.
    const auto ruleset = Ruleset::Load(Shipped, why);
    ASSERT_TRUE(ruleset.has_value()) << why;
    for (const char* name : {"Admob", "Amazon Mobile Ads", "AppLovin", "AppLovin Max SDK", "Facebook Audience Network",
                             "Facebook SDK", "Facebook", "AdColony", "InMobi", "Fyber", "Google Ads", "ironSource",
                             "Liftoff", "Mintegral SDK", "Pangle SDK", "Unity Ads", "Verve HyBid (PubNative)", "Vungle",
                             "Yahoo", "Usercentrics Consent Management Platform", "Kindral", "Firebase",
                             "Flurry Analytics"}) {
        EXPECT_TRUE(std::any_of(ruleset->services.begin(), ruleset->services.end(),
                                [&](const RulesetService& s) { return s.name == name; }))
            << name;
    }
    EXPECT_TRUE(std::any_of(ruleset->vendors.begin(), ruleset->vendors.end(), [](const RulesetVendor& v) { return v.id == 97; }));
}

TEST_F(DesktopConsentPlatformTest, RulesetsThatCannotBeUsedFailInitialisationWithAReason) {
    struct Case {
        const char* what;
        std::string json;
    };
    // Each text breaks one rule: it is cut off, lacks its id, repeats a template id under another
    // name, has a vendor id above 65535, claims legitimate interest for purpose 1, or gives a
    // language of three letters instead of two.
    const Case cases[] = {
        {"not JSON", "{\"rulesetId\": "},
        {"no id", R"({"services": []})"},
        {"a service twice", R"({"rulesetId":"r","services":[{"templateId":"a","name":"A"},{"templateId":"a","name":"B"}]})"},
        {"vendor out of range", R"({"rulesetId":"r","vendors":[{"id":70000,"name":"V"}]})"},
        {"legitimate interest in purpose 1", R"({"rulesetId":"r","vendors":[{"id":7,"name":"V","legIntPurposes":[1]}]})"},
        {"language", R"({"rulesetId":"r","language":"eng"})"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_FALSE(Ruleset::FromJson(c.json, why).has_value()) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
    for (const char* id : {"missing-ruleset", "../Configs", ""}) {
        DesktopConsentPlatform platform(data.Path());
        // Emptied before each id, so that the check before the step proves the failure is not
        // reported from inside Initialize.
        error.clear();
        platform.Initialize(id, {}, [this](const ReadyStatus& s) { ready = s; }, [this](const std::string& e) { error = e; });
        EXPECT_TRUE(error.empty()) << "the answer comes on a later frame";
        engine.Step();
        EXPECT_FALSE(error.empty()) << id;
        EXPECT_FALSE(platform.IsInitialized());
    }
}

TEST_F(DesktopConsentPlatformTest, AFirstRunAsksAndOnlyTheEssentialServiceIsGranted) {
    auto platform = Launch();
    ASSERT_TRUE(ready.has_value()) << error;
    EXPECT_TRUE(ready->shouldCollectConsent);
    ASSERT_EQ(ready->consents.size(), 23u);
    // Before any answer, a service is granted exactly when it is essential.
    for (const auto& c : ready->consents) EXPECT_EQ(c.status, c.isEssential) << c.dataProcessor;
    // The characters are version, notice, opt-out and agreement, so "1NNN" is version 1 with N for
    // all three.
    EXPECT_EQ(platform->GetUSPData()->uspString, "1NNN") << "no notice given, not opted out";
}

TEST_F(DesktopConsentPlatformTest, AcceptingAllIsStoredInItsOwnFileAndNotAskedAgainAfterARestart) {
    auto platform = Launch();
    int updates = 0;
    bool dismissedFirst = false;
    std::optional<ConsentUserResponse> dismissal;
    platform->SubscribeOnConsentUpdated([&](const UpdatedConsentEvent& e) {
        ++updates;
        // Notes whether the dismissal had already arrived when the update notice came; the order
        // is checked after the frames have run.
        dismissedFirst = dismissal.has_value();
        EXPECT_EQ(Granted(e.consents), 23);
    });
    platform->ShowFirstLayer({}, [&](const ConsentUserResponse& r) { dismissal = r; });
    // Asks again while the banner is already open. One answer must still give the first caller its
    // dismissal and cause a single update notice.
    platform->ShowFirstLayer({}, [&](const ConsentUserResponse&) {});
    platform->Banner()->AcceptAll();
    EXPECT_FALSE(dismissal.has_value()) << "answers come on the next frame";
    engine.StepFrames(2);
    ASSERT_TRUE(dismissal.has_value());
    EXPECT_EQ(dismissal->userInteraction, UserInteraction::AcceptAll);
    EXPECT_EQ(Granted(dismissal->consents), 23);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(dismissedFirst) << "the dismissal is answered before the update notice";
    EXPECT_EQ(platform->Banner(), nullptr);
    ASSERT_TRUE(std::filesystem::exists(platform->StoreFile()));
    // The store file lies in a folder directly below the data folder.
    EXPECT_EQ(platform->StoreFile().parent_path().parent_path(), data.Path());

    std::optional<TCFData> tcf;
    platform->GetTCFData([&](const TCFData& d) { tcf = d; });
    engine.Step();
    ASSERT_TRUE(tcf.has_value());
    // The string is decoded instead of compared as text, so each part of the decision can be
    // checked by itself.
    const auto segment = TcString::Decode(tcf->tcString);
    ASSERT_TRUE(segment.has_value());
    EXPECT_EQ(segment->vendorConsents, (std::set<int>{97, 333, 755, 793}));
    EXPECT_EQ(segment->purposesConsent, (std::set<int>{1, 3, 4, 5}));
    EXPECT_EQ(segment->purposesLITransparency, (std::set<int>{2, 7, 9, 10}));
    // Compared in deciseconds, the resolution in which the string keeps its times.
    EXPECT_EQ(segment->created, TcString::Deciseconds(engine.WallClock().UtcNow()));
    EXPECT_EQ(segment->cmpId, 300);
    EXPECT_EQ(segment->consentLanguage, "EN");
    for (const auto& v : tcf->vendors) EXPECT_EQ(v.consent, true) << v.name;
    EXPECT_EQ(platform->GetUSPData()->uspString, "1YNN");

    // The old platform is destroyed before the next one starts, so the 23 grants below can come
    // only from the file.
    platform.reset();
    auto restarted = Launch();
    ASSERT_TRUE(ready.has_value());
    EXPECT_FALSE(ready->shouldCollectConsent);
    EXPECT_EQ(Granted(ready->consents), 23);
}

TEST_F(DesktopConsentPlatformTest, DenyingAllKeepsTheEssentialServiceAndObjectsToLegitimateInterests) {
    auto platform = Launch();
    const auto response = Answer(*platform, &FirstLayerBanner::DenyAll);
    EXPECT_EQ(response.userInteraction, UserInteraction::DenyAll);
    ASSERT_EQ(Granted(response.consents), 1);
    // Exactly one service is granted, and it must be the essential one.
    for (const auto& c : response.consents) EXPECT_EQ(c.status, c.templateId == PlatformTemplate);
    const auto segment = TcString::Decode(platform->Decision()->tcString);
    ASSERT_TRUE(segment.has_value());
    EXPECT_TRUE(segment->vendorConsents.empty());
    EXPECT_TRUE(segment->purposesConsent.empty());
    // Denying also withdraws what rests on legitimate interest, so these sets are empty as well as
    // the consents.
    EXPECT_TRUE(segment->vendorLegitimateInterests.empty());
    EXPECT_TRUE(segment->purposesLITransparency.empty());
    EXPECT_EQ(platform->GetUSPData()->uspString, "1YYN") << "denying all opts out of sale";
}

TEST_F(DesktopConsentPlatformTest, SavedChoicesKeepTheFirstDecisionsTimeAndReachTheVendorsPurposes) {
    auto platform = Launch();
    Answer(*platform, &FirstLayerBanner::DenyAll);
    // Copied now, because the later save replaces the decision but must keep this time.
    const std::int64_t created = platform->Decision()->created;

    // 90.25 seconds are 902.5 deciseconds. Since both times are rounded to whole deciseconds, the
    // check below asks for a difference of at least 902.
    engine.WallClock().Advance(90.25);
    platform->ShowFirstLayer({}, [](const ConsentUserResponse&) {});
    FirstLayerBanner& banner = *platform->Banner();
    EXPECT_FALSE(banner.ServiceToggle(PlatformTemplate)->Interactable()) << "the essential service is locked";
    EXPECT_TRUE(banner.ServiceToggle(PlatformTemplate)->IsOn());
    EXPECT_TRUE(banner.DoNotSellToggle()->IsOn()) << "the stored choice is shown";
    banner.ServiceToggle("KdrlGames1")->SetIsOn(true);
    banner.VendorToggle(97)->SetIsOn(true);
    banner.DoNotSellToggle()->SetIsOn(false);
    // The lock stops the pointer but code can still set the switch. The saved decision must grant
    // the service all the same.
    banner.ServiceToggle(PlatformTemplate)->SetIsOn(false);
    // Read before Save with no frame in between, so it is the time the save must record.
    const std::int64_t savedAt = TcString::Deciseconds(engine.WallClock().UtcNow());
    banner.Save();
    engine.StepFrames(2);

    const StoredDecision& decision = *platform->Decision();
    EXPECT_EQ(decision.interaction, "Granular");
    EXPECT_TRUE(decision.services.at("KdrlGames1"));
    EXPECT_TRUE(decision.services.at(PlatformTemplate)) << "essential whatever the switch says";
    // Never switched on here, so it keeps the denial of the first answer.
    EXPECT_FALSE(decision.services.at("r7rvuoyDz"));
    const auto segment = TcString::Decode(decision.tcString);
    ASSERT_TRUE(segment.has_value());
    // The first decision's time stays as created; only lastUpdated moves to the time of the save.
    EXPECT_EQ(segment->created, created);
    EXPECT_EQ(segment->lastUpdated, savedAt);
    EXPECT_GE(savedAt - created, 902);
    EXPECT_EQ(segment->vendorConsents, (std::set<int>{97}));
    // Purposes follow the vendors that have consent. Accepting all four vendors gave 1, 3, 4 and
    // 5; vendor 97 alone leaves out 4.
    EXPECT_EQ(segment->purposesConsent, (std::set<int>{1, 3, 5}));
    // Saving single choices does not object to legitimate interests, so all four vendors are
    // listed, where DenyAll had left none.
    EXPECT_EQ(segment->vendorLegitimateInterests, (std::set<int>{97, 333, 755, 793}));
    EXPECT_EQ(platform->GetUSPData()->uspString, "1YNN");
}

TEST_F(DesktopConsentPlatformTest, AResetForgetsTheDecisionAndTheNextStartAsksAgain) {
    auto platform = Launch();
    Answer(*platform, &FirstLayerBanner::AcceptAll);
    int succeeded = 0;
    platform->ClearUserSession([&] { ++succeeded; }, [](const std::string&) { ADD_FAILURE(); });
    engine.Step();
    EXPECT_EQ(succeeded, 1);
    EXPECT_FALSE(std::filesystem::exists(platform->StoreFile()));
    std::optional<TCFData> tcf;
    platform->GetTCFData([&](const TCFData& d) { tcf = d; });
    engine.Step();
    // After a reset the data still arrives, but with an empty string and with vendor consents that
    // have no value, which is different from a consent of false.
    EXPECT_TRUE(tcf->tcString.empty());
    for (const auto& v : tcf->vendors) EXPECT_FALSE(v.consent.has_value()) << "not given";

    platform.reset();
    // The returned platform is dropped at once; its status has already been written to ready.
    Launch();
    EXPECT_TRUE(ready->shouldCollectConsent);
}

TEST_F(DesktopConsentPlatformTest, ADamagedOrOutdatedStoredDecisionIsAskedAgainAndNothingIsLost) {
    auto platform = Launch();
    Answer(*platform, &FirstLayerBanner::AcceptAll);
    // Copied while the platform exists, because the file is edited after it has gone.
    const std::filesystem::path file = platform->StoreFile();
    platform.reset();

    {  // An older ruleset version: asked again, with the old choices shown.
        StoredDecision older;
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_TRUE(Engine::JsonUtil::FromJson(text.str(), older, "test"));
        older.rulesetVersion = 0;
        // The stream is a temporary and closes at the end of the statement, so the next launch
        // reads a complete file.
        std::ofstream(file) << Engine::JsonUtil::ToJson(older);
    }
    platform = Launch();
    EXPECT_TRUE(ready->shouldCollectConsent);
    // The outdated decision still fills in the 23 choices, although the user has to confirm them
    // again.
    EXPECT_EQ(Granted(ready->consents), 23);
    platform.reset();

    // Cut off in the middle of a string, as a write that never finished would leave it.
    std::ofstream(file) << "{\"rulesetId\": \"ricolith-andr";
    Testing::LogCapture log;
    platform = Launch();
    EXPECT_TRUE(ready->shouldCollectConsent);
    // Nothing can be taken from the damaged file, so only the essential service is granted, as on
    // a first run.
    EXPECT_EQ(Granted(ready->consents), 1);
    EXPECT_TRUE(log.Contains("set aside"));
    // The damaged file is kept under its own name with ".broken" added, so its content is not
    // lost.
    std::filesystem::path aside = file;
    aside += ".broken";
    EXPECT_TRUE(std::filesystem::exists(aside));
}

// Uses no fixture, because the fixture always has a data folder. With an empty path there is no
// store file, and the decision is answered from memory. The callbacks may be null here, for the
// failure as well as for the banner's answer.
TEST(DesktopConsentPlatform, WithoutADataFolderTheDecisionLivesForTheRunOnly) {
    Testing::EngineHarness memoryOnly;
    DesktopConsentPlatform platform{std::filesystem::path{}};
    std::optional<ReadyStatus> ready;
    platform.Initialize(Shipped, {}, [&](const ReadyStatus& s) { ready = s; }, nullptr);
    memoryOnly.Step();
    ASSERT_TRUE(ready.has_value());
    platform.ShowFirstLayer({}, nullptr);
    platform.Banner()->AcceptAll();
    memoryOnly.Step();
    EXPECT_TRUE(platform.StoreFile().empty());
    EXPECT_EQ(platform.GetUSPData()->uspString, "1YNN");
}

}  // namespace
