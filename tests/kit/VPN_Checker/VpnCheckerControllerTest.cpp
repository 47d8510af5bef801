/*
 * Tests when the controller asks the platform for a sanity check, what it sends, and how it acts
 * on the answer. The base fixture supplies the engine, local server, consent and remote settings;
 * this one replaces the network interfaces, popups and overlay with recorders that write to one
 * shared record. A test sets its conditions, starts the controller, steps until the retrieval
 * ends, and then compares the server's request log, the record and the analytics log. Answers are
 * held between checks, so the number of requests shows whether an answer was reused or asked for
 * again.
 */
#include "kit/VPN_Checker/VpnCheckerController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/time/Time.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"
#include "kit/VPN_Checker/VpnDetector.h"
#include "platform/AppServices/Analytics.h"
#include "tests/kit/KindralApi/RewardsPlatformFixture.h"
#include "tests/kit/VPN_Checker/VpnCheckerControllerTestAccess.h"

namespace {

using Engine::NetworkInterface;
using OvKit::VpnCheckerController;
using OvKit::VpnCheckerControllerTestAccess;
using OvKit::VpnChecker::VpnCheckerViews;
using OvKit::VpnChecker::VpnDetector;

// What the controller asked of its popups and overlay.
struct Shown {
    int vpnWarning = 0;
    int timeout = 0;
    int userNotValid = 0;
    int panelUpdates = 0;
    // What the popups report as being open; it stays false throughout these tests.
    bool showing = false;
    // The callback the controller handed to its popups, kept so that a test can press "try again"
    // itself.
    std::function<void()> tryAgain;

    // Overlay updates are left out, as they also happen when the check passes.
    int Popups() const { return vpnWarning + timeout + userNotValid; }
};

// The controller owns this object, so the counts live in the fixture's record, where a test can
// read them. Resetting the record assigns in place, which keeps the reference valid.
class RecordingPopups final : public OvKit::VpnChecker::IVpnCheckerPopups {
public:
    explicit RecordingPopups(Shown& shown) : shown_(shown) {}
    bool IsShowingPopup() const override { return shown_.showing; }
    void ShowMessage() override { ++shown_.vpnWarning; }
    void ShowMessageTimeout() override { ++shown_.timeout; }
    void ShowMessageUserNotValid() override { ++shown_.userNotValid; }

private:
    Shown& shown_;
};

// Counts updates only; a test reads the wanted overlay state from the controller's GetPanelState.
class RecordingPanel final : public OvKit::VpnChecker::IVpnCheckerPanel {
public:
    explicit RecordingPanel(Shown& shown) : shown_(shown) {}
    void SetPanelState() override { ++shown_.panelUpdates; }

private:
    Shown& shown_;
};

NetworkInterface Up(std::string name, std::string ipv4) {
    NetworkInterface i;
    i.name = std::move(name);
    i.up = i.running = true;
    i.operationalState = NetworkInterface::OperationalState::Up;
    i.ipv4Addresses = {std::move(ipv4)};
    return i;
}

// Runs from the fixture's constructor, when the current test is already known, and gives each test
// a folder named after it, such as "vpn-check-OneRetrievalAtATime". Removing the folder first
// clears what an interrupted run may have left, so stored values and old events cannot leak in.
Testing::EngineHarness::Options WithDataFolder() {
    Testing::EngineHarness::Options o;
    o.dataDir = std::filesystem::path(::testing::TempDir()) /
                ("vpn-check-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(o.dataDir);
    std::filesystem::create_directories(o.dataDir);
    return o;
}

class VpnCheckerControllerTest : public Testing::RewardsPlatformFixture {
protected:
    VpnCheckerControllerTest() : RewardsPlatformFixture(WithDataFolder()) {}

    void SetUp() override {
        RewardsPlatformFixture::SetUp();
        VpnDetector::SetInterfaceSource([this] { return interfaces; });
        VpnCheckerViews views;
        views.makePopups = [this](std::function<void()> tryAgain) {
            // Stored as the popups are made, so it belongs to the newest controller.
            shown.tryAgain = std::move(tryAgain);
            return std::make_unique<RecordingPopups>(shown);
        };
        // The panel is a member of the fixture; the controller only borrows it.
        views.loadPanel = [this] { return &panel; };
        VpnCheckerViews::Set(views);
    }
    void TearDown() override {
        VpnCheckerControllerTestAccess::Destroy();
        VpnCheckerViews::Set({});
        VpnDetector::SetInterfaceSource(nullptr);
        // The path is read while the engine still runs, but the folder is removed only after the
        // base class has shut down.
        const std::filesystem::path data = Engine::Application::PersistentDataPath();
        RewardsPlatformFixture::TearDown();
        // With an error code, a folder that cannot be deleted does not throw and fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(data, ignored);
    }

    VpnCheckerController& StartController() {
        VpnCheckerController::InitializeService();
        engine.Step();  // Start runs one frame after creation
        return *VpnCheckerController::instance();
    }
    std::vector<Tools::ServerRequest> Checks() const { return server.RequestsTo("GET", "/get/sanityCheck"); }
    // The retrieval under way has ended, with an answer or a popup.
    bool WaitRetrieved(VpnCheckerController& c) {
        // Both conditions are needed: before the first request goes out nothing is being retrieved
        // either, so the flag alone would end the wait too soon.
        return StepUntilReal([&] { return !Checks().empty() && !c.Request()->IsRetrievingData; }, 30.0);
    }
    // The "vpn_found" events the app-services SDK received, their parameters by name.
    std::vector<std::map<std::string, std::string>> VpnFoundEvents() const {
        std::vector<std::map<std::string, std::string>> events;
        // When the log does not exist the loop reads nothing and the result is empty, which is how
        // "no event" looks.
        std::ifstream in(Platform::AppServices::Analytics::LogFile());
        for (std::string line; std::getline(in, line);) {
            // The last argument turns exceptions off, so a line that is not valid JSON yields a
            // non-object and is skipped below.
            const auto record = nlohmann::json::parse(line, nullptr, false);
            if (!record.is_object() || record.value("name", "") != "vpn_found") continue;
            std::map<std::string, std::string> params;
            // Each parameter must have been logged as text; a number here would throw and fail the
            // test.
            for (const auto& [name, value] : record["parameters"].items()) params[name] = value.get<std::string>();
            events.push_back(std::move(params));
        }
        return events;
    }

    std::vector<NetworkInterface> interfaces = {Up("eth0", "192.168.1.20")};
    Shown shown;
    RecordingPanel panel{shown};
};

TEST_F(VpnCheckerControllerTest, TheFirstCheckWaitsForRemoteConfigurationThenConsentAndAValidAnswerPasses) {
    OvKit::FirebaseRemoteConfigController::IsUpdated = false;
    consentSet = false;
    VpnCheckerController::InitializeService();
    VpnCheckerController& c = *VpnCheckerController::instance();
    EXPECT_FALSE(c.isTestPassed()) << "before Start";
    // Both gates are shut here. Opening remote configuration first and consent later shows that
    // each one holds the check back by itself.
    engine.StepFrames(10);
    OvKit::FirebaseRemoteConfigController::IsUpdated = true;
    engine.StepFrames(10);
    EXPECT_TRUE(Checks().empty()) << "consent is not set";
    EXPECT_FALSE(c.isTestPassed());

    consentSet = true;
    ASSERT_TRUE(StepUntilReal([&] { return c.isTestPassed(); }, 30.0));
    const auto checks = Checks();
    ASSERT_EQ(checks.size(), 1u);
    // The comparison covers the order of the parameters as well as their names.
    EXPECT_EQ(Keys(checks[0]), (std::vector<std::string>{"package", "gameVersion", "gaid", "user_id", "idfv", "c_adv"}));
    EXPECT_EQ(checks[0].Param("package"), Engine::Application::Identifier());
    EXPECT_EQ(checks[0].Param("idfv"), "set-id-3");
    EXPECT_EQ(checks[0].Param("c_adv"), "true");
    EXPECT_EQ(checks[0].Header("Authorization"), BasicPair());
    EXPECT_EQ(checks[0].Header("vd"), "false");
    EXPECT_TRUE(c.GetIsTestPassed());
    EXPECT_FALSE(c.GetPanelState());
    EXPECT_EQ(shown.Popups(), 0);
    EXPECT_GT(shown.panelUpdates, 0);
    EXPECT_TRUE(VpnFoundEvents().empty()) << "no tunnel, no event";

    // No step follows, so the callback has to run inside the call once the test has passed.
    bool ran = false;
    c.ExecuteWhenInited([&] { ran = true; });
    EXPECT_TRUE(ran) << "the test has passed";
}

TEST_F(VpnCheckerControllerTest, TheAnswerDecidesTheTestAndWhichPopupAsksTheUser) {
    // Scripted server behaviour, the expected verdict, and how often each of the two popups should
    // appear.
    struct Case {
        const char* mode;
        bool passed;
        int userNotValid;
        int timeout;
    };
    // Passing takes a JSON true for isValidUser: the text "true" or a missing field counts as not
    // valid. A server error or an unreadable reply is no verdict at all and leads to the timeout
    // popup.
    const Case cases[] = {
        {"ok", true, 0, 0},
        {R"(body:{"isValidUser":true})", true, 0, 0},
        {R"(body:{"isValidUser":true,"fraudScore":12})", true, 0, 0},
        // Only validity decides: country, VPN and fraud score do not.
        {R"(body:{"isValidUser":false,"isUsingVpn":false,"isFromAllowedCountry":true})", false, 1, 0},
        {R"(body:{"isValidUser":"true"})", false, 1, 0},
        {R"(body:{})", false, 1, 0},
        {"status:500", false, 0, 1},
        {"broken", false, 0, 1},
        {"garbage", false, 0, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.mode);
        // A new controller for each case, because the old one would still hold the previous
        // answer. The record is reset only after the old one is gone.
        VpnCheckerControllerTestAccess::Destroy();
        server.ClearRequests();
        server.ClearAllScripts();
        shown = {};
        ASSERT_TRUE(Tools::RewardsPlatformRoutes::ScriptMode(server, "GET", "/get/sanityCheck", k.mode));
        VpnCheckerController& c = StartController();
        ASSERT_TRUE(WaitRetrieved(c));
        engine.Step();
        EXPECT_EQ(c.isTestPassed(), k.passed);
        EXPECT_EQ(shown.userNotValid, k.userNotValid);
        EXPECT_EQ(shown.timeout, k.timeout);
        EXPECT_EQ(shown.vpnWarning, 0);
        // An empty body gives a refusal and no timeout, so the overlay is wanted. Status 500 also
        // fails to pass, but its timeout count is 1, so no overlay is expected.
        EXPECT_EQ(c.GetPanelState(), !k.passed && k.timeout == 0) << "the overlay follows a held negative answer";
        EXPECT_EQ(Checks().size(), 1u) << "one try";
    }
}

// The tunnel is added beside the ordinary card, so detection has to find it among several
// interfaces.
TEST_F(VpnCheckerControllerTest, ATunnelGoesToThePlatformInVdAndToAnalyticsWithoutTheAppSetId) {
    interfaces.push_back(Up("tun0", "10.8.0.2"));
    VpnCheckerController& c = StartController();
    ASSERT_TRUE(WaitRetrieved(c));
    engine.Step();
    const auto checks = Checks();
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].Header("vd"), "true");
    EXPECT_FALSE(c.isTestPassed()) << "the local platform refuses VPN users";
    // A refusal that reports VPN use brings the VPN warning in place of the "user not valid"
    // popup.
    EXPECT_EQ(shown.vpnWarning, 1);
    EXPECT_EQ(shown.userNotValid, 0);

    const auto events = VpnFoundEvents();
    ASSERT_EQ(events.size(), 1u);
    const std::map<std::string, std::string> expected = {
        {"package", Engine::Application::Identifier()},
        {"gameVersion", Engine::Application::Version()},
        {"vd", "true"},
        {"isValidUser", "false"},
        {"isUsingVpn", "true"},
        {"isFromAllowedCountry", "true"},
        {"fraudScore", "75"},
        {"vpn_interface_name", "tun0"},
        {"gaid", "ad-id-1"},
        {"user_id", "app-user-9"},
        {"c_adv", "true"},
    };
    // Comparing the whole map also catches extras: the App Set ID, sent to the platform as idfv,
    // would fail here if it were logged.
    EXPECT_EQ(events[0], expected);
}

TEST_F(VpnCheckerControllerTest, TheSkipSwitchClearsVdButANegativeAnswerStillShowsTheVpnWarning) {
    // Whether the remote switch lets analytics out, and how many events should then be logged.
    struct Case {
        bool sendAnalytics;
        std::size_t events;
    };
    for (const Case k : {Case{true, 1u}, Case{false, 0u}}) {
        SCOPED_TRACE(k.sendAnalytics ? "analytics on" : "analytics off");
        VpnCheckerControllerTestAccess::Destroy();
        server.ClearRequests();
        // Both rounds share one data folder, so the first round's event would otherwise be counted
        // in the second.
        std::filesystem::remove(Platform::AppServices::Analytics::LogFile());
        shown = {};
        remote.Set("vpn_check_skip", "true");
        remote.Set("vpn_check_send_analytics", k.sendAnalytics ? "true" : "false");
        // The score is text in mixed case; the event is expected to carry it in lower case, as
        // "high".
        server.ScriptBody("GET", "/get/sanityCheck", R"({"isValidUser":false,"isUsingVpn":true,"fraudScore":"High"})");
        // A tunnel is present, so a "false" in vd can only come from the skip switch.
        interfaces = {Up("eth0", "192.168.1.20"), Up("utun3", "10.7.0.1")};
        VpnCheckerController& c = StartController();
        ASSERT_TRUE(WaitRetrieved(c));
        engine.Step();
        EXPECT_EQ(Checks()[0].Header("vd"), "false");
        EXPECT_EQ(shown.vpnWarning, 1);
        const auto events = VpnFoundEvents();
        ASSERT_EQ(events.size(), k.events);
        if (!events.empty()) {
            EXPECT_EQ(events[0].at("vd"), "false");
            EXPECT_EQ(events[0].at("fraudScore"), "high");
        }
    }
}

// Follows a refusal through two presses of "try again". While the tunnel is up the held answer is
// reused and the request count stays at 1; with the tunnel gone the answer is no longer kept, and
// a second request goes out.
TEST_F(VpnCheckerControllerTest, TryAgainKeepsTheRefusalWhileTheTunnelIsUpAndAsksAgainOnceItIsGone) {
    interfaces.push_back(Up("tun0", "10.8.0.2"));
    VpnCheckerController& c = StartController();
    ASSERT_TRUE(WaitRetrieved(c));
    ASSERT_EQ(shown.vpnWarning, 1);
    ASSERT_TRUE(shown.tryAgain);

    engine.Step();
    shown.tryAgain();
    // Checked without a step in between, so the warning must come within the call itself.
    EXPECT_EQ(shown.vpnWarning, 2) << "the held answer shows the warning again";
    engine.StepFrames(10);
    EXPECT_EQ(Checks().size(), 1u);

    // Takes off the tunnel added last and leaves the ordinary card.
    interfaces.pop_back();
    engine.Step();
    c.TryAgainClick();
    ASSERT_TRUE(StepUntilReal([&] { return c.isTestPassed(); }, 30.0));
    const auto checks = Checks();
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks[1].Header("vd"), "false");
    EXPECT_FALSE(c.GetPanelState());
}

TEST_F(VpnCheckerControllerTest, AResumeAfterThreeSecondsChecksAgainAndANewTunnelDropsThePassedAnswer) {
    VpnCheckerController& c = StartController();
    ASSERT_TRUE(StepUntilReal([&] { return c.isTestPassed(); }, 30.0));
    // Guards the test's own premise: if the first check took three seconds of game time or more,
    // the resume below would no longer be an early one.
    ASSERT_LT(Engine::Time::GameTime(), 3.0);
    interfaces.push_back(Up("ppp0", "10.64.0.1"));
    engine.Step();
    // The event carries the pause state, so false means the application has come back.
    OvKit::MonoBehaviourEvents::OnApplicationPauseEvent().Invoke(false);
    engine.StepFrames(30);
    EXPECT_EQ(Checks().size(), 1u) << "too early in the run";
    EXPECT_TRUE(c.isTestPassed());

    // Steps just past the three-second mark. At a game time of 1.2, for example, it adds 1.9 and
    // ends at 3.1.
    engine.StepSeconds(3.0 - Engine::Time::GameTime() + 0.1);
    OvKit::MonoBehaviourEvents::OnApplicationPauseEvent().Invoke(true);
    OvKit::MonoBehaviourEvents::OnApplicationPauseEvent().Invoke(false);
    EXPECT_FALSE(c.isTestPassed()) << "the answer is dropped at once";
    // Half of the delay, so the request must not have gone out yet.
    engine.StepSeconds(0.1);
    EXPECT_EQ(Checks().size(), 1u) << "the new check waits 0.2 s";
    ASSERT_TRUE(WaitRetrieved(c));
    // The log already holds the first request, so the wait above can end before the second is
    // sent; this one waits for the count itself.
    StepUntilReal([&] { return Checks().size() == 2; }, 30.0);
    ASSERT_EQ(Checks().size(), 2u);
    EXPECT_EQ(Checks()[1].Header("vd"), "true");

    // Resumes with the tunnel still up run the check without asking again.
    OvKit::MonoBehaviourEvents::OnApplicationPauseEvent().Invoke(false);
    engine.StepFrames(10);
    EXPECT_EQ(Checks().size(), 2u);
}

TEST_F(VpnCheckerControllerTest, OneRetrievalAtATime) {
    // The delayed reply keeps one retrieval under way while the calls below try to start others.
    server.ScriptHang("GET", "/get/sanityCheck", 1.0, 1);
    VpnCheckerController& c = StartController();
    ASSERT_TRUE(StepUntilReal([&] { return !Checks().empty(); }, 30.0));
    // Past three seconds of game time, so the resume below is not turned away merely for being
    // early.
    engine.StepSeconds(4.0);
    // Three ways into the check, by direct call, by button and by resume, and none may add a
    // request while the first is open.
    c.Check();
    c.TryAgainClick();
    OvKit::MonoBehaviourEvents::OnApplicationPauseEvent().Invoke(false);
    ASSERT_TRUE(StepUntilReal([&] { return c.isTestPassed(); }, 30.0));
    EXPECT_EQ(Checks().size(), 1u);
}

TEST_F(VpnCheckerControllerTest, WithoutRemoteConfigurationOnlyAResumeAfterThreeSecondsChecks) {
    OvKit::FirebaseRemoteConfigController::IsUpdated = false;
    VpnCheckerController& c = StartController();
    // Beyond the resume threshold, which shows that time alone starts no check.
    engine.StepSeconds(3.5);
    EXPECT_TRUE(Checks().empty());
    // A resume does not wait for remote configuration, unlike the first check.
    OvKit::MonoBehaviourEvents::OnApplicationPauseEvent().Invoke(false);
    ASSERT_TRUE(StepUntilReal([&] { return c.isTestPassed(); }, 30.0));
    EXPECT_EQ(Checks().size(), 1u);
    // The queued first check runs once remote configuration comes, finding the answer held.
    OvKit::FirebaseRemoteConfigController::IsUpdated = true;
    engine.StepFrames(5);
    EXPECT_EQ(Checks().size(), 1u);
}

}  // namespace

namespace {

// Both hooks return null, so the controller has neither popups nor an overlay. The failed first
// request leads it to where it would show the timeout popup, and the retry must still reach a
// passed answer.
TEST_F(VpnCheckerControllerTest, AViewsHookThatGivesNothingLeavesTheCheckWorking) {
    VpnCheckerViews empty;
    empty.makePopups = [](std::function<void()>) { return std::unique_ptr<OvKit::VpnChecker::IVpnCheckerPopups>(); };
    empty.loadPanel = []() -> OvKit::VpnChecker::IVpnCheckerPanel* { return nullptr; };
    // Replaces the recorders from SetUp before the controller is made, so it never sees them.
    VpnCheckerViews::Set(empty);
    // The failure is scripted for a single request, so the retry below gets the server's normal
    // answer.
    server.ScriptStatus("GET", "/get/sanityCheck", 500, 1);
    VpnCheckerController& c = StartController();
    ASSERT_TRUE(WaitRetrieved(c));
    engine.Step();
    // A failed request leaves no answer to hold, so this press asks the server again.
    c.TryAgainClick();
    ASSERT_TRUE(StepUntilReal([&] { return c.isTestPassed(); }, 30.0));
}

}  // namespace
