/*
 * Drives the controller and the rewards client against a local server and checks when a token is
 * asked for, renewed or dropped, and which SDKs hold it. A remote flag and the platform's status
 * decide whether a token is requested; one that arrives is passed to three SDKs, whose calls
 * IdentifierRecord keeps for the tests to read. Two clocks matter: a token's age follows the
 * device's wall clock, while the check of that age comes round in game time. Tests therefore move
 * the wall clock and then step frames, and wait in real time wherever an answer must cross the
 * loopback connection.
 */
#include "kit/UnifiedId/UnifiedIdController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "kit/KindralApi/KindralApi.h"
#include "kit/UnifiedId/UnifiedIdSettings.h"
#include "platform/AdNetworkIds/ExternalIdsNetwork.h"
#include "platform/AdNetworkIds/IdentifierRecord.h"
#include "platform/AdNetworkIds/MediationExtras.h"
#include "platform/AdNetworkIds/UnifiedIdsNetwork.h"
#include "tests/kit/KindralApi/KindralApiTestAccess.h"
#include "tests/kit/KindralApi/RewardsPlatformFixture.h"
#include "tests/support/LogCapture.h"

namespace OvKit::UnifiedId {

// Ends the controller of one test, so that the next Start makes a fresh one. TearDown calls this
// however far the test got, hence the early return when there is no controller.
struct UnifiedIdControllerTestAccess {
    static void Destroy() {
        UnifiedIdController* controller = UnifiedIdController::instance();
        if (!controller) return;
        controller->Dispose();
        delete controller;
    }
};

}  // namespace OvKit::UnifiedId

namespace {

using OvKit::UnifiedId::UnifiedIdController;
using OvKit::UnifiedId::UnifiedIdControllerTestAccess;
using Platform::AdNetworkIds::ExternalIdsNetwork;
using Platform::AdNetworkIds::IdentifierRecord;
using Platform::AdNetworkIds::MediationExtras;
using Platform::AdNetworkIds::UnifiedIdsNetwork;

// Both values must match what the installed routes answer, the first for a new token and the
// second for a refresh. Their difference tells the tests which of the two requests a held token
// came from.
constexpr const char* Token = "local-uid2-token";
constexpr const char* RefreshedToken = "local-uid2-token-refreshed";

// The rewards client and the controller against the local server, whose token answers are issued
// at 10:00 and expire at 11:00, refreshable until 12:00 (the stamps of the platform, while the
// device's clock reads 12:00 of another day: only the spans between the stamps count).
class UnifiedIdControllerTest : public Testing::RewardsPlatformFixture {
protected:
    // The base comes first, since the routes need its server. The dependencies are then copied,
    // changed in two places and set again, which leaves the fixture's other answers in force.
    void SetUp() override {
        RewardsPlatformFixture::SetUp();
        InstallRoutes(true);
        remote.Set(UnifiedIdController::REMOTE_ENABLED, "true");
        auto deps = KindralApi::KindralApiDependencies::Current();
        deps.isConsentAds = [this] { return consentAds; };
        // The returned function is the way to unsubscribe. It empties the list, so a controller
        // that has unsubscribed is no longer reached by ChangeConsent.
        deps.subscribeConsentChanged = [this](std::function<void()> handler) {
            consentHandlers.push_back(std::move(handler));
            return std::function<void()>([this] { consentHandlers.clear(); });
        };
        KindralApi::KindralApiDependencies::Set(deps);
    }
    // Takes things down in the reverse order of Start: the controller, then the client, then the
    // server and engine of the fixture.
    void TearDown() override {
        UnifiedIdControllerTestAccess::Destroy();
        KindralApi::KindralApiTestAccess::Destroy();
        RewardsPlatformFixture::TearDown();
    }

    // SetUp installs the routes with true; a test that wants another status installs them again
    // before Start, since requests may go out from then on.
    void InstallRoutes(bool shouldUseUnifiedId) {
        Tools::RewardsPlatformRoutes::Options options;
        options.credentials = std::make_pair("svc-user", "svc-pass");
        options.scoreSignatures = signatures;
        options.shouldUseUnifiedId = shouldUseUnifiedId;
        std::tm civil{};
        // The fields of tm count years from 1900 and months from 0, so month 2 is March. timegm
        // reads them as UTC, which keeps the stamps independent of the machine's time zone.
        civil.tm_year = 2026 - 1900;
        civil.tm_mon = 2;
        civil.tm_mday = 1;
        civil.tm_hour = 10;
        options.tokenIssuedAt = std::chrono::system_clock::from_time_t(timegm(&civil));
        // Both spans are counted from the issue, not one after the other: the identity lasts 60
        // minutes and the refresh window ends at 120.
        options.tokenIdentitySeconds = 3600;
        options.tokenRefreshSeconds = 7200;
        Tools::RewardsPlatformRoutes::Install(server, options);
    }

    // The client is set up before the controller that depends on it. The listeners are added
    // before the first frame, so that an event raised while stepping is recorded.
    UnifiedIdController& Start() {
        KindralApi::KindralApi::InitializeService();
        UnifiedIdController::InitializeService();
        UnifiedIdController& c = *UnifiedIdController::instance();
        c.OnStatusChanged().Add(Engine::Delegate<void(bool)>([this](bool v) { statuses.push_back(v); }));
        c.OnTokenSet().Add(Engine::Action([this] { ++tokensSet; }));
        engine.Step();
        return c;
    }
    std::size_t Calls(const char* path) const { return server.RequestsTo("GET", path).size(); }
    // Waiting for the update to end as well ensures that the work following the token's arrival is
    // done before a test looks at the results.
    bool WaitForToken(UnifiedIdController& c) {
        return StepUntilReal([&] { return c.HasToken() && !c.IsUpdateInProgress(); }, 30.0);
    }
    // The time since receipt grows by minutes on the device's clock; then one validity check runs.
    void AfterMinutes(double minutes) {
        // The wall clock jumps first, so the check that falls due while the frames run sees the
        // new age. The extra 0.1 s takes the stepping safely past the cooldown.
        engine.WallClock().Advance(minutes * 60.0);
        engine.StepSeconds(UnifiedIdController::COOLDOWN + 0.1);
    }
    static std::string Source() { return OvKit::UnifiedId::UnifiedIdSettings::i().sourceIdentifier; }
    // Gives the token all three SDKs hold, or nothing when none holds one. If they differ it
    // returns a text that equals no token, so the failing comparison explains itself.
    static std::optional<std::string> HeldEverywhere() {
        const auto mediation = IdentifierRecord::Held(MediationExtras::SDK, UnifiedIdController::MEDIATION_PARAMETER);
        const auto extended = IdentifierRecord::Held(ExternalIdsNetwork::SDK, Source());
        const auto unified = IdentifierRecord::Held(UnifiedIdsNetwork::SDK, Source());
        if (mediation != extended || extended != unified) return std::string("the SDKs disagree");
        return mediation;
    }
    // Steps frames for this much time on the machine's own clock, so that loopback answers land.
    void WaitReal(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition ends the wait; the 10 s on top are a backstop for a slow machine.
        StepUntilReal([&] { return std::chrono::steady_clock::now() >= until; }, seconds + 10.0);
    }
    // The answer changes before the handlers run, because they read it through the dependencies.
    void ChangeConsent(bool ads) {
        consentAds = ads;
        // The loop goes over a copy, as a handler may subscribe or unsubscribe and so change the
        // list it is called from.
        for (auto handler : std::vector<std::function<void()>>(consentHandlers)) handler();
    }

    bool consentAds = true;
    std::vector<std::function<void()>> consentHandlers;
    std::vector<bool> statuses;
    int tokensSet = 0;
};

TEST_F(UnifiedIdControllerTest, HandsTheTokenToTheThreeSdksInOrderAndNeverLogsIt) {
    // The capture starts before the services do, so the final search covers the whole run up to
    // that point.
    Testing::LogCapture log;
    UnifiedIdController& c = Start();
    ASSERT_TRUE(WaitForToken(c));
    EXPECT_EQ(statuses, std::vector<bool>{true});
    EXPECT_EQ(tokensSet, 1);
    EXPECT_EQ(Calls("/unifiedid/status"), 1u);
    EXPECT_EQ(Calls("/unifiedid/token"), 1u);

    const auto& calls = IdentifierRecord::All();
    // Exactly three calls, one for each SDK, in the order mediation, extended user id, unified id.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].sdk, MediationExtras::SDK);
    EXPECT_EQ(calls[0].source, "uid2_token");
    EXPECT_EQ(calls[1].sdk, ExternalIdsNetwork::SDK);
    EXPECT_EQ(calls[1].call, "SetExtendedUserId");
    EXPECT_EQ(calls[2].sdk, UnifiedIdsNetwork::SDK);
    for (const auto& call : calls) EXPECT_EQ(call.value, Token) << call.sdk;
    EXPECT_EQ(calls[1].source, Source());
    EXPECT_EQ(UnifiedIdsNetwork::PublisherProvidedUnifiedIds().at(Source()), Token);
    EXPECT_EQ(log.All().find(Token), std::string::npos);
}

TEST_F(UnifiedIdControllerTest, RefreshesOnceTheIdentityLifetimeHasPassedAndAsksAnewAfterTheRefreshWindow) {
    UnifiedIdController& c = Start();
    ASSERT_TRUE(WaitForToken(c));

    AfterMinutes(59);
    // A request sent by mistake would need a moment to reach the server; without this wait a count
    // of zero would prove little.
    WaitReal(0.3);
    EXPECT_EQ(Calls("/unifiedid/refresh"), 0u) << "within the hour the token is still good";

    // That makes 59 + 2 = 61 minutes since receipt: past the identity's 60, but within the 120 in
    // which a refresh is possible.
    AfterMinutes(2);
    ASSERT_TRUE(StepUntilReal([&] { return Calls("/unifiedid/refresh") == 1u && !c.IsUpdateInProgress(); }));
    EXPECT_EQ(HeldEverywhere(), RefreshedToken);
    EXPECT_EQ(tokensSet, 1) << "a refresh raises no token-set event";
    EXPECT_EQ(Calls("/unifiedid/token"), 1u);

    // The refreshed token's age starts at its receipt; past its refresh window it is asked anew.
    AfterMinutes(121);
    // At 121 minutes the refresh window of 120 is over, so the controller asks for a new token and
    // the refresh count below stays at one.
    ASSERT_TRUE(StepUntilReal([&] { return Calls("/unifiedid/token") == 2u && !c.IsUpdateInProgress(); }));
    EXPECT_EQ(Calls("/unifiedid/refresh"), 1u);
    EXPECT_EQ(HeldEverywhere(), Token);
    // The two events belong to the first token and the one asked for anew; the refresh between
    // them added none.
    EXPECT_EQ(tokensSet, 2);

    // The check counts physics steps: with the clock stopped nothing is renewed.
    Engine::Time::SetTimeScale(0.0f);
    engine.WallClock().Advance(3 * 3600.0);
    engine.StepSeconds(12.0);
    WaitReal(0.3);
    // Two token requests and one refresh from before make three. Three more hours of age change
    // nothing, since the check never falls due.
    EXPECT_EQ(Calls("/unifiedid/token") + Calls("/unifiedid/refresh"), 3u);
    Engine::Time::SetTimeScale(1.0f);
}

TEST_F(UnifiedIdControllerTest, WithdrawnConsentForAdsTakesTheTokenBackAndConsentGivenAgainBringsANewOne) {
    UnifiedIdController& c = Start();
    ASSERT_TRUE(WaitForToken(c));
    ASSERT_FALSE(consentHandlers.empty());

    // The expectations follow without a frame between, so the token must be gone from the
    // controller and the SDKs by the time the handler returns.
    ChangeConsent(false);
    EXPECT_FALSE(c.HasToken());
    EXPECT_EQ(HeldEverywhere(), std::nullopt);
    EXPECT_TRUE(UnifiedIdsNetwork::PublisherProvidedUnifiedIds().empty());
    EXPECT_TRUE(ExternalIdsNetwork::ExtendedUserIds().empty());

    // After 180 minutes both windows would be over, so a controller that ignored consent would ask
    // again here. The sum of one is the request made at the start.
    AfterMinutes(180);
    WaitReal(0.3);
    EXPECT_EQ(Calls("/unifiedid/token") + Calls("/unifiedid/refresh"), 1u) << "no token is asked for without consent";

    ChangeConsent(true);
    ASSERT_TRUE(WaitForToken(c));
    EXPECT_EQ(Calls("/unifiedid/token"), 2u);
    EXPECT_EQ(HeldEverywhere(), Token);
}

// A request already sent cannot be called back, so the controller must check on arrival whether
// the token is still wanted. The server holds its first token answer for 0.3 s to open that gap.
TEST_F(UnifiedIdControllerTest, ATokenArrivingAfterConsentWasWithdrawnIsDropped) {
    server.ScriptHang("GET", "/unifiedid/token", 0.3, 1);
    UnifiedIdController& c = Start();
    ASSERT_TRUE(StepUntilReal([&] { return c.IsUpdateInProgress(); }));
    ChangeConsent(false);
    // The update counts as ended at once, although the answer is still on its way.
    EXPECT_FALSE(c.IsUpdateInProgress());
    WaitReal(1.0);  // the held answer (0.3 s) lands meanwhile
    // This shows that the request did reach the server; otherwise the empty results below would
    // prove nothing about a late answer.
    ASSERT_EQ(Calls("/unifiedid/token"), 1u);
    EXPECT_FALSE(c.HasToken());
    EXPECT_TRUE(IdentifierRecord::All().empty()) << "nothing was handed to any SDK";
    EXPECT_EQ(tokensSet, 0);
}

// What the flag and the platform's status let through.
struct Gate {
    const char* name;
    bool enabled;
    bool shouldUse;
    // From here on the fields are expectations: how many requests of each kind the server sees,
    // and which values the status event carries.
    std::size_t statusCalls;
    std::size_t tokenCalls;
    std::vector<bool> statuses;
};

class UnifiedIdGateTest : public UnifiedIdControllerTest, public ::testing::WithParamInterface<Gate> {};

TEST_P(UnifiedIdGateTest, TheRemoteFlagAndThePlatformsStatusDecide) {
    const Gate& g = GetParam();
    // Flag and routes replace those from SetUp and must be in place before Start, when the
    // controller begins to act on them.
    remote.Set(UnifiedIdController::REMOTE_ENABLED, g.enabled ? "true" : "false");
    InstallRoutes(g.shouldUse);
    UnifiedIdController& c = Start();
    // The client finishes its status in all three cases, also with the flag off, where no unified
    // id status is requested.
    ASSERT_TRUE(StepUntilReal([] { return KindralApi::KindralApi::instance()->IsStatusComplete(); }));
    // The counts are compared for equality, then once more after the pause below, so both a
    // missing request and a surplus one are caught.
    ASSERT_TRUE(StepUntilReal([&] {
        return Calls("/unifiedid/status") == g.statusCalls && Calls("/unifiedid/token") == g.tokenCalls &&
               !c.IsUpdateInProgress();
    }));
    WaitReal(0.5);  // nothing more arrives
    EXPECT_EQ(Calls("/unifiedid/status"), g.statusCalls);
    EXPECT_EQ(Calls("/unifiedid/token"), g.tokenCalls);
    EXPECT_EQ(statuses, g.statuses);
    // The controller counts as initialized in just those cases where a token was requested.
    EXPECT_EQ(c.IsInitialized(), g.tokenCalls > 0);
}

// The last argument names each case after its first field, which must consist of letters, digits
// or underscores for the test framework.
INSTANTIATE_TEST_SUITE_P(Gates, UnifiedIdGateTest,
                         ::testing::Values(Gate{"FlagOff", false, true, 0, 0, {}},
                                           Gate{"StatusNo", true, false, 1, 0, {false}},
                                           Gate{"StatusYes", true, true, 1, 1, {true}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Token answers whose stamps cannot be used: the token is held and never renewed.
struct BadStamps {
    const char* name;
    const char* body;
    // Whether the failure to read the stamps is logged: empty stamps pass without a word,
    // unreadable or contradictory ones do not.
    bool logsParseFailure;
};

class UnifiedIdStampsTest : public UnifiedIdControllerTest, public ::testing::WithParamInterface<BadStamps> {};

TEST_P(UnifiedIdStampsTest, UnusableStampsKeepTheTokenWithoutRenewal) {
    // The scripted body stands in for the answer of the token route, so everything else in the run
    // stays as usual.
    server.ScriptBody("GET", "/unifiedid/token", GetParam().body);
    Testing::LogCapture log;
    UnifiedIdController& c = Start();
    ASSERT_TRUE(WaitForToken(c));
    // Ten hours are far beyond the usual windows of one and two hours, so any renewal would show
    // in the counts.
    AfterMinutes(600);
    WaitReal(0.3);
    EXPECT_EQ(Calls("/unifiedid/token"), 1u);
    EXPECT_EQ(Calls("/unifiedid/refresh"), 0u);
    EXPECT_EQ(log.Contains("[UnifiedIdController] [IsTokenExpired] Failed to parse time stamps"),
              GetParam().logsParseFailure);
    EXPECT_EQ(HeldEverywhere(), "t-1");
}

// The third case has stamps that read well but lie in the wrong order: with refreshFrom at 10:00
// and identityExpires at 09:00 the lifetime would be minus one hour. It is treated like unreadable
// text.
INSTANTIATE_TEST_SUITE_P(
    Stamps, UnifiedIdStampsTest,
    ::testing::Values(
        BadStamps{"Empty", R"({"advertisingToken":"t-1","identityExpires":"","refreshExpires":"","refreshFrom":""})",
                  false},
        BadStamps{"Unparsable",
                  R"({"advertisingToken":"t-1","identityExpires":"soon","refreshExpires":"later","refreshFrom":"now"})",
                  true},
        BadStamps{"ExpiryBeforeIssue",
                  R"({"advertisingToken":"t-1","identityExpires":"2026-03-01T09:00:00Z","refreshExpires":"2026-03-01T12:00:00Z","refreshFrom":"2026-03-01T10:00:00Z"})",
                  true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
