/*
 * Drives the in-house consent provider through its panels: a saved answer replayed, a first answer
 * taken, link buttons, the choice of texts file and the do-not-sell panel. A test sets the GDPR
 * state and the stored keys it needs, calls the provider, then checks the panel, the stored values
 * and the counter that the provider's change callback raises. The first question waits for the
 * texts request to end, so those tests step frames until the panel shows before touching it.
 * Settings, preferences and the page index are shared by the whole process, so SetUp puts them in
 * a known state for each test.
 */
#include "kit/GDPRConsent/GDPRConsentProvider.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "kit/FirebaseInitializer/FirebaseInitializer.h"
#include "kit/GDPRConsent/GdprConsentSettings.h"
#include "kit/GDPRConsent/Panels/UserConsentPanelHolder.h"
#include "kit/GDPRConsent/Panels/UserConsentPanelTemplate.h"
#include "kit/GDPRConsent/UI/GdprLinkButton.h"
#include "platform/AppServices/Analytics.h"
#include "tests/kit/ConsentPlatform/ConsentServerFixture.h"
#include "tests/kit/ConsentPlatform/ServiceDisposal.h"
#include "tests/support/LogCapture.h"

namespace {

using Engine::PlayerPrefs;
using OvKit::GDPRConsentProvider;
using Tools::ConsentRoutes;

// The in-house provider with its panels from the template, its texts file on the local server and
// the app-services SDK ready for its statistics event.
class GDPRConsentProviderTest : public Testing::ConsentServerFixture {
protected:
    // The settings are copied before the first change, since the tests write to the one shared
    // object and TearDown has to restore it. Wiping the preferences and setting the page index to
    // 0 keeps an earlier test's answer or page out of this one.
    void SetUp() override {
        ConsentServerFixture::SetUp();
        settings = OvKit::GdprConsentSettings::i();
        auto& s = OvKit::GdprConsentSettings::i();
        s.companyName = "Morvane";
        s.morvaneTextsHost = server.BaseUrl();
        s.kqeTextsHost = server.BaseUrl();
        PlayerPrefs::DeleteAll();
        GDPRConsentProvider::SetPageIndex(0);
        OvKit::UserConsentPanelTemplate::EnsureRegistered();
        OvKit::FirebaseServices::FirebaseInitializer::InitializeService();
        ASSERT_TRUE(StepUntilReal([] { return OvKit::FirebaseServices::FirebaseInitializer::IsReady(); }));
        provider.AddOnConsentChanged([this] { ++changes; });
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the SDK service, then the settings, then the base fixture with
        // its server.
        Testing::DisposeService<OvKit::FirebaseServices::FirebaseInitializer>();
        OvKit::GdprConsentSettings::i() = settings;
        ConsentServerFixture::TearDown();
    }
    // Asks the holder again on each call instead of keeping a pointer, so callers check the result
    // where it may be null, as PanelShown does.
    OvKit::GDPRPanel* Panel() { return OvKit::UserConsentPanelHolder::Load()->PanelGdpr(); }
    bool PanelShown() {
        OvKit::GDPRPanel* panel = Panel();
        return panel && panel->gameObject().ActiveSelf();
    }
    // Reads the SDK's log file back, one JSON object per line, and keeps the parameters of the
    // provider's statistics event. Events with other names are skipped, so a test can count its
    // own event exactly. If the file can't be opened, the list is empty.
    std::vector<Engine::Json> StatsEvents() {
        std::vector<Engine::Json> events;
        std::ifstream in(Platform::AppServices::Analytics::LogFile());
        for (std::string line; std::getline(in, line);) {
            auto json = Engine::Json::parse(line);
            if (json["name"] == GDPRConsentProvider::STATS_EVENT) events.push_back(json["parameters"]);
        }
        return events;
    }
    // Writes the three keys directly, as an earlier run would have left them, so it must come
    // before the Initialize call that is to find them. KEY_FIXED_OLD is left alone, which matters
    // for an ads-only answer.
    void Save(bool ads, bool analytics) {
        PlayerPrefs::SetInt(GDPRConsentProvider::KEY_SAVED, 1);
        PlayerPrefs::SetInt(GDPRConsentProvider::KEY_ADS, ads ? 1 : 0);
        PlayerPrefs::SetInt(GDPRConsentProvider::KEY_ANALYTICS, analytics ? 1 : 0);
    }

    OvKit::GdprConsentSettings settings;
    GDPRConsentProvider provider;
    // Rises by 2 for one GDPR answer, as its two parts are raised separately, and by 1 for a
    // do-not-sell change.
    int changes = 0;
};

TEST_F(GDPRConsentProviderTest, ASavedAnswerIsReplayedWithoutAPanelAndReported) {
    OvKit::ConsentRequirements::IsGdpr = true;
    Save(true, true);
    provider.Initialize();
    EXPECT_TRUE(provider.IsConsentSet());
    EXPECT_TRUE(provider.IsConsentAds());
    EXPECT_TRUE(provider.IsConsentKindral());
    EXPECT_EQ(changes, 2) << "the analytics part, then the advertising part";
    // A few frames give a panel that opens late the chance to show before its absence is checked.
    engine.StepFrames(3);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(GDPRConsentProviderTest, WithoutGdprBothConsentsAreGrantedAndNothingIsSaved) {
    OvKit::ConsentRequirements::IsGdpr = false;
    provider.Initialize();
    EXPECT_TRUE(provider.IsConsentSet());
    EXPECT_TRUE(provider.IsConsentAds());
    EXPECT_TRUE(provider.IsConsentAnalytics());
    // A grant made without a question must leave no saved key, or a later start under GDPR would
    // replay it as the user's own answer.
    EXPECT_FALSE(PlayerPrefs::HasKey(GDPRConsentProvider::KEY_SAVED));
    EXPECT_FALSE(PlayerPrefs::HasKey(GDPRConsentProvider::KEY_ADS));
    EXPECT_FALSE(PanelShown());
}

TEST_F(GDPRConsentProviderTest, TheFirstAnswerComesFromThePanelWithTheTextsOfTheFile) {
    // Unknown GDPR state counts as applying.
    provider.Initialize();
    ASSERT_TRUE(StepUntilReal([&] { return PanelShown(); }));
    EXPECT_EQ(server.RequestsTo("GET", ConsentRoutes::TEXTS_PATH_MORVANE).size(), 1u);
    EXPECT_EQ(Panel()->_textAds->GetText(), *GDPRConsentProvider::GetString("ads_text"));
    EXPECT_NE(Panel()->_textMain->GetText().find("privacy@morvane.example"), std::string::npos);
    EXPECT_FALSE(provider.IsConsentSet());

    Panel()->SetPage(1);
    // Only the advertising toggle is turned on, so the two consents differ below and a mix-up
    // between them would show. IsConsentKindral stays false here but is true in the replay test,
    // where both consents are given: advertising alone is not enough for it.
    Panel()->_toggleAds->SetIsOn(true);
    Panel()->Accept();
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(provider.IsConsentSet());
    EXPECT_TRUE(provider.IsConsentAds());
    EXPECT_FALSE(provider.IsConsentAnalytics());
    EXPECT_FALSE(provider.IsConsentKindral());
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(GDPRConsentProvider::isGDPRSaved());
    EXPECT_TRUE(GDPRConsentProvider::isAdsEnabledLastTime());
    EXPECT_FALSE(GDPRConsentProvider::isAnalyticsEnabledLastTime());
    engine.StepFrames(2);
    const auto events = StatsEvents();
    ASSERT_EQ(events.size(), 1u);
    // Page index 1, set above, is reported as 2.
    EXPECT_EQ(events[0]["pageViewed"], 2);
    EXPECT_EQ(events[0]["advertisingConsent"], "True");
    EXPECT_EQ(events[0]["analyticsConsent"], "False");
}

TEST_F(GDPRConsentProviderTest, AnOlderVersionsAdsOnlyAnswerIsAskedOnceMore) {
    OvKit::ConsentRequirements::IsGdpr = true;
    // Ads without analytics, with KEY_FIXED_OLD absent after the wipe in SetUp, is the combination
    // that is asked again instead of replayed. The mark is already 1 when the panel shows, before
    // any new answer.
    Save(true, false);
    provider.Initialize();
    EXPECT_FALSE(provider.IsConsentSet());
    ASSERT_TRUE(StepUntilReal([&] { return PanelShown(); }));
    EXPECT_EQ(PlayerPrefs::GetInt(GDPRConsentProvider::KEY_FIXED_OLD), 1);

    // The repair runs once: the same answer saved again is replayed on the next start.
    GDPRConsentProvider later;
    // Saving afresh makes this start independent of what the repair did to the stored keys; only
    // the mark differs from the first start.
    Save(true, false);
    later.Initialize();
    EXPECT_TRUE(later.IsConsentSet());
}

TEST_F(GDPRConsentProviderTest, AFileThatCannotBeFetchedOrReadGivesTheDefaultTexts) {
    OvKit::ConsentRequirements::IsGdpr = true;
    struct Case {
        const char* what;
        Tools::ServerAnswer answer;
        bool logsError;
    };
    // A failed request falls back without an error line, while a body that arrives but can't be
    // used logs one. The last body is valid JSON whose root is an array, so it gets past the
    // parser and fails on its shape.
    const Case cases[] = {
        {"server error", Tools::ServerAnswer::Status(500), false},
        {"not JSON", Tools::ServerAnswer::Json("{\"data\":[{\"name\":"), true},
        {"not an object", Tools::ServerAnswer::Json("[1,2]"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.ScriptAnswer("GET", ConsentRoutes::TEXTS_PATH_MORVANE, c.answer);
        // Hides the panel left over from the previous case; otherwise the wait below would end at
        // once, before the new answer was handled.
        if (OvKit::GDPRPanel* panel = Panel()) panel->gameObject().SetActive(false);
        Testing::LogCapture log;
        provider.GetConsentTry();
        ASSERT_TRUE(StepUntilReal([&] { return PanelShown(); }, 30.0));
        EXPECT_NE(Panel()->_textMain->GetText().find(OvKit::GdprConsentSettings::i().contactEmail), std::string::npos);
        EXPECT_EQ(*GDPRConsentProvider::GetString("ads_text"),
                  "AppLovin, Google, Fyber, Unity Ads, ironSource, Vungle, Inmobi, AdColony and Facebook");
        EXPECT_EQ(log.Contains("#GDPR_Consent ERROR"), c.logsError);
        server.ClearAllScripts();
    }
}

TEST_F(GDPRConsentProviderTest, EachLinkLineBecomesALinkButtonAndOnlyHttpsLinesOpen) {
    server.Route("GET", ConsentRoutes::TEXTS_PATH_MORVANE, [](const Tools::ServerRequest&) {
        return Tools::ServerAnswer::Json(
            R"json({"data":[{"name":"links_to_partners","text":"Our partners:\r\nhttps://partner.example/privacy\r\n\r\nhttp://plain.example\r\njavascript:alert(1)"}]})json");
    });
    provider.GetConsentTry();
    ASSERT_TRUE(StepUntilReal([&] { return PanelShown(); }));
    auto buttons = Panel()->gameObject().GetComponentsInChildren<OvKit::GdprLinkButton>(true);
    // The text has five lines, and the heading and the blank line count too: heading, https link,
    // blank, http link, script line. All five buttons are pressed below, yet one address is
    // opened.
    ASSERT_EQ(buttons.size(), 5u);
    EXPECT_EQ(buttons[1]->t->GetText(), "https://partner.example/privacy") << "no carriage return left";
    Panel()->SetPage(1);
    for (OvKit::GdprLinkButton* button : buttons) button->gameObject().GetComponent<Engine::Button>()->Press();
    EXPECT_EQ(Engine::Application::OpenedUrls(), (std::vector<std::string>{"https://partner.example/privacy"}));

    provider.ShowGdprPanel();
    EXPECT_EQ(Panel()->gameObject().GetComponentsInChildren<OvKit::GdprLinkButton>(true).size(), 10u)
        << "showing again adds the lines again";
}

TEST_F(GDPRConsentProviderTest, TheCompanyNameInAnyCaseChoosesTheMakersTextsFile) {
    // Both hosts point to the same local server, so the path alone tells which file was chosen.
    // The name may have more words after the maker's part, as in the first and last case.
    const std::pair<const char*, const char*> cases[] = {{"MORVANE Games", ConsentRoutes::TEXTS_PATH_MORVANE},
                                                          {"morvane", ConsentRoutes::TEXTS_PATH_MORVANE},
                                                          {"KQE Studio", ConsentRoutes::TEXTS_PATH_KQE}};
    for (const auto& [company, path] : cases) {
        OvKit::GdprConsentSettings::i().companyName = company;
        EXPECT_EQ(GDPRConsentProvider::GetUrl(), server.BaseUrl() + path) << company;
    }
}

TEST_F(GDPRConsentProviderTest, TheDoNotSellPanelStoresAChangeAndRaisesOnce) {
    provider.SetCPPAOptedOut(false);
    EXPECT_EQ(changes, 0) << "the stored value already";
    provider.ShowCppaPanel();
    OvKit::CPPAPanel* panel = OvKit::UserConsentPanelHolder::Load()->PanelCppa();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->gameObject().ActiveSelf());
    EXPECT_FALSE(panel->_toggleAnalytics->IsOn());
    // Flipping the toggle is enough: its listener stores the value and raises the change, with no
    // separate accept step. Setting the same value again below raises nothing, so the counter
    // stays at 1.
    panel->_toggleAnalytics->SetIsOn(true);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(provider.IsCPPAOptedOut());
    EXPECT_TRUE(panel->ToggleState());
    provider.SetCPPAOptedOut(true);
    EXPECT_EQ(changes, 1);

    panel->gameObject().SetActive(false);
    provider.ShowCppaPanel();
    EXPECT_TRUE(panel->_toggleAnalytics->IsOn()) << "shown with the stored state";
}

}  // namespace
