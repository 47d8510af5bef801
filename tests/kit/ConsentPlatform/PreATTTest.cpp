/*
 * Drives the screen shown before the tracking question against a local server. Show asks the
 * server which design to use, the design with that name fades in, and its Hide fades it out and
 * then calls the end callback; when no design can be shown the callback must still come, exactly
 * once. Reporting the tracking status is a separate path that sends a POST and remembers a success
 * in PlayerPrefs. The fixture points the API address at the server and waits for Firebase before
 * it takes the PreATT instance.
 */
#include "kit/ConsentPlatform/PreAttPopup/PreATT.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "kit/FirebaseInitializer/FirebaseInitializer.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"
#include "sdk/RemoteConfig/CachedRemoteEntry.h"
#include "tests/kit/ConsentPlatform/ServiceDisposal.h"
#include "tests/kit/OvUtils/OvNetworking/NetworkFixture.h"
#include "tools/platform_server/ConsentRoutes.h"

namespace {

using OvKit::PreATT;
using OvKit::PreATTView;
using Tools::ConsentRoutes;

class PreATTTest : public Testing::NetworkFixture {
protected:
    void SetUp() override {
        NetworkFixture::SetUp();
        ConsentRoutes::Install(server);
        // The settings object outlives the test, so the shipped address is kept here and put back
        // in TearDown.
        baseUrl = OvKit::OvNetworkingSettings::i().apiBaseUrlDefault;
        OvKit::OvNetworkingSettings::i().apiBaseUrlDefault = server.BaseUrl();
        OvKit::FirebaseServices::FirebaseInitializer::InitializeService();
        ASSERT_TRUE(StepUntilReal([] { return OvKit::FirebaseServices::FirebaseInitializer::IsReady(); }));
        preAtt = PreATT::instance();
        ASSERT_NE(preAtt, nullptr);
    }
    void TearDown() override {
        // The initializer is deleted as well as disposed, so the next test's InitializeService
        // starts from nothing. This happens before the base fixture is taken down.
        Testing::DisposeService<OvKit::FirebaseServices::FirebaseInitializer>();
        PreATT::SetVendorIdForTests(std::nullopt);
        OvKit::OvNetworkingSettings::i().apiBaseUrlDefault = baseUrl;
        NetworkFixture::TearDown();
    }

    // A design named name with a fading group and a body text.
    PreATTView& Design(const std::string& name, const std::string& text) {
        Engine::GameObject& object = engine.Scene().CreateObjectWith<Engine::RectTransform>(name);
        object.AddComponent<Engine::Canvas>();
        object.AddComponent<Engine::CanvasGroup>();
        Engine::GameObject& body = engine.Scene().CreateObjectWith<Engine::RectTransform>("Body", &object.transform());
        body.AddComponent<Engine::Text>().SetText(text);
        // The object is inactive before the view is added, so a later ActiveSelf of true shows
        // that the flow chose this design. The tests wait on exactly that.
        object.SetActive(false);
        auto& view = object.AddComponent<PreATTView>();
        view.attVariantName = name;
        // The list holds plain pointers; the view belongs to its scene object.
        preAtt->designs.push_back(&view);
        return view;
    }
    void Show() {
        // A count rather than a flag, so that a callback made twice is noticed.
        preAtt->Show([this] { ++ended; });
    }

    std::string baseUrl;
    PreATT* preAtt = nullptr;
    int ended = 0;
};

TEST_F(PreATTTest, WithoutAVendorIdTheFlowEndsAtOnceWithoutARequest) {
    Show();
    // No frame has been stepped yet, so the callback must come from inside Show itself.
    EXPECT_EQ(ended, 1);
    engine.StepFrames(30);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(PreATTTest, TheConfiguredDesignFadesInAndItsHideEndsTheFlowAfterTheFadeOut) {
    PreATT::SetVendorIdForTests("vendor-1");
    PreATTView& design = Design("default", "scene text");
    // A second design is present so that the choice has to go by name and not by being the only
    // one.
    Design("other", "other text");
    Show();
    ASSERT_TRUE(StepUntilReal([&] { return design.gameObject().ActiveSelf(); }));
    const auto requests = server.RequestsTo("GET", ConsentRoutes::ATT_CONFIGURATION_PATH);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Param("packageId"), Engine::Application::Identifier());
    EXPECT_EQ(requests[0].Param("idfv"), "vendor-1");
    EXPECT_TRUE(requests[0].HasHeader("Authorization"));
    // The design's "scene text" has been replaced by the built-in default body, as this test
    // stores no remote one.
    EXPECT_EQ(design.description->GetText(), PreATT::PRECONSENT_BODY_DEFAULT);
    engine.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(design.group->Alpha(), 1.0f);
    EXPECT_EQ(ended, 0) << "showing ends nothing";

    design.Hide();
    // The fade out takes about half a second: after 0.25 s alpha is near 0.5 and the flow is still
    // open, and after 0.55 s in all the object is inactive and the callback has been made.
    engine.StepSeconds(0.25);
    EXPECT_EQ(ended, 0);
    EXPECT_NEAR(design.group->Alpha(), 0.5f, 0.05f);
    engine.StepSeconds(0.3);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(design.gameObject().ActiveSelf());
}

TEST_F(PreATTTest, AnUnknownDesignAFailedDownloadOrAnEmptyAnswerEndTheFlowOnce) {
    PreATT::SetVendorIdForTests("vendor-1");
    Design("other", "text");
    struct Case {
        const char* what;
        Tools::ServerAnswer answer;
    };
    // Only a design named "other" exists, so the first answer is well formed but names nothing
    // that can be shown. The other three give no usable configuration at all.
    const Case cases[] = {
        {"no such design", Tools::ServerAnswer::Json(R"({"userId":"u","configurationId":"missing"})")},
        {"empty answer", Tools::ServerAnswer::Json("")},
        {"not JSON", Tools::ServerAnswer::Json("<html>")},
        {"not found", Tools::ServerAnswer::Status(404)},
    };
    for (const Case& c : cases) {
        ended = 0;
        server.ScriptAnswer("GET", ConsentRoutes::ATT_CONFIGURATION_PATH, c.answer);
        Show();
        ASSERT_TRUE(StepUntilReal([&] { return ended > 0; })) << c.what;
        // Extra frames after the first callback give a second one the chance to show up.
        engine.StepFrames(10);
        EXPECT_EQ(ended, 1) << c.what;
        server.ClearAllScripts();
    }
}

TEST_F(PreATTTest, AnEmptyRemoteBodyKeepsTheDesignsOwnText) {
    PreATT::SetVendorIdForTests("vendor-1");
    // Must be written before Show, which settles the text. A stored but empty body is not the same
    // as no stored body: the latter gives PRECONSENT_BODY_DEFAULT, as the fade test expects.
    MorvaneSDK::RemoteConfig::CachedRemoteEntry::Write(
        MorvaneSDK::RemoteConfig::CachedRemoteEntry::PrefsKey(PreATT::PRECONSENT_BODY), std::string{});
    PreATTView& design = Design("default", "scene text");
    Show();
    ASSERT_TRUE(StepUntilReal([&] { return design.gameObject().ActiveSelf(); }));
    EXPECT_EQ(design.description->GetText(), "scene text");
}

TEST_F(PreATTTest, TheStatusIsReportedOnceAfterASuccessAndAgainAfterAFailure) {
    PreATT::SetVendorIdForTests("vendor-1");
    std::vector<std::string> raised;
    preAtt->OnAttStatusAddListener([&](std::string status) { raised.push_back(status); });

    // The failure is scripted for one request only, so the second report gets the server's normal
    // answer.
    server.ScriptStatus("POST", ConsentRoutes::ATT_REPORT_PATH, 500, 1);
    preAtt->ReportAttStatus("DENIED");
    ASSERT_TRUE(StepUntilReal([&] { return server.RequestsTo("POST", ConsentRoutes::ATT_REPORT_PATH).size() == 1; }));
    // Two more seconds show that a failed report is not repeated by itself; a new call to
    // ReportAttStatus is needed.
    engine.StepSeconds(2.0);
    EXPECT_EQ(server.RequestsTo("POST", ConsentRoutes::ATT_REPORT_PATH).size(), 1u) << "one attempt";
    EXPECT_FALSE(preAtt->IsTrackingPerformed());

    preAtt->ReportAttStatus("AUTHORIZED");
    ASSERT_TRUE(StepUntilReal([&] { return preAtt->IsTrackingPerformed(); }));
    const auto reports = server.RequestsTo("POST", ConsentRoutes::ATT_REPORT_PATH);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].body, R"({"status":"AUTHORIZED"})");
    EXPECT_EQ(reports[1].Header("Content-Type").rfind("application/json", 0), 0u);
    EXPECT_EQ(reports[1].Param("idfv"), "vendor-1");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(PreATT::PLAYER_PREFS_REPORT_STATUS_KEY), 1);

    // Once a report has succeeded, a further call neither sends a request nor tells the listeners.
    // The failed "DENIED" did reach them, so raising the event does not depend on the server's
    // answer.
    preAtt->ReportAttStatus("DENIED");
    engine.StepFrames(30);
    EXPECT_EQ(server.RequestsTo("POST", ConsentRoutes::ATT_REPORT_PATH).size(), 2u);
    EXPECT_EQ(raised, (std::vector<std::string>{"DENIED", "AUTHORIZED"}));
}

}  // namespace
