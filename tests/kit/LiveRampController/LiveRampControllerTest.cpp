/*
 * Runs the LiveRamp controller from start to finish against the local rewards server and a
 * scripted envelope SDK. In the full path the controller asks the platform for its status, fetches
 * the hashes, initialises the SDK, requests an envelope and hands it to four receivers. The tests
 * check that path, the points at which it stops early, withdrawal of consent, and late or absent
 * SDK answers. Everything a case depends on is set before Start, because the feature runs once per
 * process and TearDown has to destroy the controller before the next test.
 */
#include "kit/LiveRampController/LiveRampController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "kit/ConsentPlatform/ConsentRequirements.h"
#include "kit/KindralApi/KindralApi.h"
#include "kit/LiveRampController/LiveRampSettings.h"
#include "platform/AdNetworkIds/EnvelopeNetwork.h"
#include "platform/AdNetworkIds/ExternalIdsNetwork.h"
#include "platform/AdNetworkIds/IdentifierRecord.h"
#include "platform/AdNetworkIds/MediationExtras.h"
#include "platform/AdNetworkIds/UnifiedIdsNetwork.h"
#include "platform/IdentityEnvelope/EnvelopeManager.h"
#include "platform/IdentityEnvelope/ScriptedEnvelopeService.h"
#include "tests/kit/KindralApi/KindralApiTestAccess.h"
#include "tests/kit/KindralApi/RewardsPlatformFixture.h"
#include "tests/support/LogCapture.h"

namespace OvKit::LiveRamp {

// Ends the single controller instance between tests. Dispose comes before the delete, and a test
// that never started the controller is left alone.
struct LiveRampControllerTestAccess {
    static void Destroy() {
        LiveRampController* controller = LiveRampController::instance();
        if (!controller) return;
        controller->Dispose();
        delete controller;
    }
};

}  // namespace OvKit::LiveRamp

namespace {

using OvKit::LiveRamp::LiveRampController;
using OvKit::LiveRamp::LiveRampControllerTestAccess;
using OvKit::LiveRamp::LiveRampSettings;
using Platform::AdNetworkIds::IdentifierRecord;
using Platform::IdentityEnvelope::EnvelopeManager;
using Platform::IdentityEnvelope::ScriptedEnvelopeService;
using Stage = LiveRampController::Stage;

// The hashes the local server keeps for its player.
constexpr const char* Sha256 = "6ad1ea57131cf4033b0095d34fe0095590b4779676b904998b0b003a07079009";
constexpr const char* Sha1 = "f9816b404e56244e60c6390f6daf8a87439725ee";
constexpr const char* Md5 = "d821923dc061da07def3cbe4201685e4";

// The rewards client and the controller against the local server, the scripted envelope SDK,
// a configuration id from remote configuration, consent for the provider given.
class LiveRampControllerTest : public Testing::RewardsPlatformFixture {
protected:
    void SetUp() override {
        RewardsPlatformFixture::SetUp();
        // Installs the routes again over those of the base fixture, this time with the platform
        // saying yes to the feature.
        InstallRoutes(true);
        remote.Set(LiveRampController::REMOTE_LIVERAMP_CONFIG_ID, "cfg-remote");
        // The manager takes ownership of the service; sdk is just a view of it for scripting
        // answers and reading calls. The cast holds because the object was created as this type in
        // the same statement.
        sdk = &static_cast<ScriptedEnvelopeService&>(EnvelopeManager::UseService(std::make_unique<ScriptedEnvelopeService>()));
        // Starts from the set the base fixture installed, so that its callbacks for consent and
        // identifiers stay in place beside the two added here.
        auto deps = KindralApi::KindralApiDependencies::Current();
        deps.isConsentLiveramp = [this] { return consentLiveramp; };
        deps.subscribeConsentChanged = [this](std::function<void()> handler) {
            consentHandlers.push_back(std::move(handler));
            // Unsubscribing empties the whole list, not one entry, which is enough while the tests
            // do not depend on other subscribers remaining.
            return std::function<void()>([this] { consentHandlers.clear(); });
        };
        KindralApi::KindralApiDependencies::Set(deps);
        // The value for tests that do not care about the regime. It keeps the "consent:true" call
        // out of the SDK call lists they expect.
        OvKit::ConsentRequirements::IsGdpr = true;
        savedSettings = LiveRampSettings::i();
    }
    void TearDown() override {
        // The controller goes first, then the rewards client, and the base fixture last, since it
        // removes the dependencies and the server the two services work with.
        LiveRampControllerTestAccess::Destroy();
        KindralApi::KindralApiTestAccess::Destroy();
        LiveRampSettings::i() = savedSettings;
        OvKit::ConsentRequirements::IsGdpr.reset();
        RewardsPlatformFixture::TearDown();
    }

    void InstallRoutes(bool shouldUseRampId) {
        Tools::RewardsPlatformRoutes::Options options;
        options.credentials = std::make_pair("svc-user", "svc-pass");
        options.scoreSignatures = signatures;
        // The one option that differs between cases. The credentials and the signature check
        // repeat those of the base fixture, because installing replaces its options.
        options.shouldUseRampId = shouldUseRampId;
        Tools::RewardsPlatformRoutes::Install(server, options);
    }
    LiveRampController& Start() {
        KindralApi::KindralApi::InitializeService();
        LiveRampController::InitializeService();
        engine.Step();
        return *LiveRampController::instance();
    }
    // Steps until the controller has left its dependency and platform stages, then a little more.
    void Settle(LiveRampController& c) {
        StepUntilReal([&] {
            const Stage s = c.GetStage();
            return s == Stage::Idle || s == Stage::HandedOver;
        });
        // Time for unwanted extra requests or SDK calls to show themselves before a test counts
        // them.
        WaitReal(0.3);
    }
    void WaitReal(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition itself ends the wait. The second argument is a limit set ten seconds
        // further out, 10.3 for a wait of 0.3, so that it does not cut the wait short.
        StepUntilReal([&] { return std::chrono::steady_clock::now() >= until; }, seconds + 10.0);
    }
    std::size_t Calls(const char* path) const { return server.RequestsTo("GET", path).size(); }
    static std::string Source() { return LiveRampSettings::i().SourceID; }
    void ChangeConsent(bool liveramp) {
        // Changed before the handlers run, because they read the new state back through
        // isConsentLiveramp.
        consentLiveramp = liveramp;
        // Walks over a copy: a handler may unsubscribe, which clears consentHandlers and would
        // invalidate a loop over the list itself.
        for (auto handler : std::vector<std::function<void()>>(consentHandlers)) handler();
    }

    ScriptedEnvelopeService* sdk = nullptr;
    bool consentLiveramp = true;
    std::vector<std::function<void()>> consentHandlers;
    LiveRampSettings savedSettings;
};

TEST_F(LiveRampControllerTest, TurnsThePlatformsHashesIntoAnEnvelopeForTheMediationSdkAndThreeNetworks) {
    sdk->ScriptEnvelope("env-42");
    Testing::LogCapture log;
    LiveRampController& c = Start();
    Settle(c);
    ASSERT_EQ(c.GetStage(), Stage::HandedOver);
    EXPECT_EQ(Calls("/rampid/status"), 1u);
    EXPECT_EQ(Calls("/rampid/emailHash"), 1u);

    EXPECT_EQ(sdk->Calls(), (std::vector<std::string>{"initialize", "envelope"}));
    ASSERT_TRUE(sdk->LastConfiguration());
    EXPECT_EQ(sdk->LastConfiguration()->configId, "cfg-remote");
    EXPECT_EQ(sdk->LastConfiguration()->apiKey, "");
    EXPECT_FALSE(sdk->LastConfiguration()->testMode);
    EXPECT_FALSE(sdk->LastConfiguration()->logToFile);
    ASSERT_TRUE(sdk->LastIdentifier());
    EXPECT_EQ(sdk->LastIdentifier()->sha256, Sha256);
    EXPECT_EQ(sdk->LastIdentifier()->sha1, Sha1);
    EXPECT_EQ(sdk->LastIdentifier()->md5, Md5);
    EXPECT_FALSE(EnvelopeManager::IsLogging());

    EXPECT_EQ(c.Envelope, "env-42");
    const auto& handed = IdentifierRecord::All();
    // Stops here on a wrong count, since the loop below indexes order with the positions of
    // handed.
    ASSERT_EQ(handed.size(), 4u);
    const std::vector<std::string> order = {"mediation", "envelope-network", "unified-ids-network",
                                            "external-ids-network"};
    for (std::size_t i = 0; i < handed.size(); ++i) {
        EXPECT_EQ(handed[i].sdk, order[i]);
        EXPECT_EQ(handed[i].value, "env-42") << handed[i].sdk;
        // The envelope network, at index 1, is left out because its record is kept under the
        // source "envelope" and not under the configured SourceID.
        if (i != 1) {
            EXPECT_EQ(handed[i].source, Source()) << handed[i].sdk;
        }
    }
    EXPECT_FALSE(Platform::AdNetworkIds::EnvelopeNetwork::IsTestMode());
    EXPECT_EQ(Platform::AdNetworkIds::UnifiedIdsNetwork::LogLevel(), "Error");
    EXPECT_EQ(Platform::AdNetworkIds::ExternalIdsNetwork::GetLogLevel(),
              Platform::AdNetworkIds::ExternalIdsNetwork::LogLevel::Error);

    // The envelope and the hashes identify a person, so none of them may appear anywhere in the
    // captured log.
    for (const char* secret : {"env-42", Sha256, Sha1, Md5}) EXPECT_EQ(log.All().find(secret), std::string::npos);
}

TEST_F(LiveRampControllerTest, WithdrawnConsentTakesTheEnvelopeBackFromEverySdkAndNothingRestarts) {
    sdk->ScriptEnvelope("env-42");
    LiveRampController& c = Start();
    Settle(c);
    ASSERT_EQ(c.GetStage(), Stage::HandedOver);
    // Without a subscribed handler, ChangeConsent would have no effect and the checks below would
    // fail for the wrong reason.
    ASSERT_FALSE(consentHandlers.empty());

    ChangeConsent(false);
    EXPECT_EQ(c.Envelope, "");
    EXPECT_EQ(c.GetStage(), Stage::Idle);
    for (const char* s : {"mediation", "unified-ids-network", "external-ids-network"})
        EXPECT_EQ(IdentifierRecord::Held(s, Source()), std::nullopt) << s;
    EXPECT_EQ(IdentifierRecord::Held("envelope-network", "envelope"), std::nullopt);
    EXPECT_EQ(sdk->Calls().back(), "reset");

    // Giving consent again does not start a second run: the status count stays at the one request
    // of the first run.
    ChangeConsent(true);
    WaitReal(0.3);
    EXPECT_EQ(Calls("/rampid/status"), 1u) << "the feature runs once per process";
}

TEST_F(LiveRampControllerTest, ConsentWithdrawnWhileTheSdkWorksDropsItsLateAnswer) {
    // Holds the SDK's answers back until Release, which keeps the controller in InitializingSdk
    // while consent is withdrawn.
    sdk->Hold(true);
    LiveRampController& c = Start();
    ASSERT_TRUE(StepUntilReal([&] { return c.GetStage() == Stage::InitializingSdk; }));
    ChangeConsent(false);
    // Delivers the answer to "initialize" after the withdrawal. Were it still accepted, "envelope"
    // would follow "reset" in the call list.
    sdk->Release();
    engine.StepFrames(5);
    EXPECT_EQ(c.GetStage(), Stage::Idle);
    EXPECT_EQ(sdk->Calls(), (std::vector<std::string>{"initialize", "reset"}));
    EXPECT_TRUE(IdentifierRecord::All().empty());
}

TEST_F(LiveRampControllerTest, AnSdkThatNeverAnswersEndsTheFeatureAfterItsTimeOut) {
    sdk->Hold(true);
    LiveRampController& c = Start();
    ASSERT_TRUE(StepUntilReal([&] { return c.GetStage() == Stage::InitializingSdk; }));
    // Stops one second short of the limit; the next two seconds end one second past it. Together
    // they bracket the timeout from both sides.
    engine.StepSeconds(LiveRampController::SDK_ANSWER_TIMEOUT_SECONDS - 1.0);
    EXPECT_EQ(c.GetStage(), Stage::InitializingSdk);
    engine.StepSeconds(2.0);
    EXPECT_EQ(c.GetStage(), Stage::Idle);
    sdk->Release();
    engine.StepFrames(3);
    EXPECT_EQ(sdk->Calls(), std::vector<std::string>{"initialize"}) << "a late answer goes nowhere";
}

// The cases in which the controller stops, and where.
struct Gate {
    const char* name;
    const char* remoteEnabled;
    // Takes precedence over settingsConfigId when it is not blank.
    const char* remoteConfigId;
    const char* settingsConfigId;
    bool consent;
    bool shouldUseRampId;
    const char* envelope;
    std::size_t statusCalls;
    std::size_t hashCalls;
    // The configuration id the SDK got; "" when it was never initialised.
    const char* configuredWith;
    bool handedOver;
};

class LiveRampGateTest : public LiveRampControllerTest, public ::testing::WithParamInterface<Gate> {};

TEST_P(LiveRampGateTest, StopsWhereTheSwitchTheConfigurationConsentOrThePlatformSaySo) {
    const Gate& g = GetParam();
    remote.Set(LiveRampController::REMOTE_LIVERAMP_ENABLED, g.remoteEnabled);
    remote.Set(LiveRampController::REMOTE_LIVERAMP_CONFIG_ID, g.remoteConfigId);
    // Changes the process-wide settings; TearDown puts back the copy saved in SetUp.
    LiveRampSettings::i().ConfigID = g.settingsConfigId;
    consentLiveramp = g.consent;
    InstallRoutes(g.shouldUseRampId);
    sdk->ScriptEnvelope(g.envelope);
    LiveRampController& c = Start();
    Settle(c);
    EXPECT_EQ(Calls("/rampid/status"), g.statusCalls);
    EXPECT_EQ(Calls("/rampid/emailHash"), g.hashCalls);
    // An SDK that was never configured is read as "", which lets one column of the table cover
    // both whether it was initialised and with which id.
    EXPECT_EQ(sdk->LastConfiguration() ? sdk->LastConfiguration()->configId : std::string(), g.configuredWith);
    EXPECT_EQ(c.GetStage() == Stage::HandedOver, g.handedOver);
    EXPECT_EQ(IdentifierRecord::All().empty(), !g.handedOver);
    if (!g.handedOver) {
        EXPECT_EQ(c.Envelope, "");
    }
}

// The counts show how far each case gets. Without the switch, an id or consent, no request is
// sent: 0 and 0. A platform that says no stops after the status, 1 and 0. The blank envelope
// passes both requests and the SDK, 1 and 1, but " \t " counts as no envelope and nothing is
// handed over. The settings case shows the fallback for an empty remote id.
INSTANTIATE_TEST_SUITE_P(
    Gates, LiveRampGateTest,
    ::testing::Values(
        Gate{"SwitchedOff", "false", "cfg-remote", "", true, true, "env", 0, 0, "", false},
        Gate{"NoConfigurationId", "true", " ", "", true, true, "env", 0, 0, "", false},
        Gate{"ConfigurationIdFromSettings", "true", "", "cfg-settings", true, true, "env", 1, 1, "cfg-settings", true},
        Gate{"NoConsent", "true", "cfg-remote", "", false, true, "env", 0, 0, "", false},
        Gate{"StatusSaysNo", "true", "cfg-remote", "", true, false, "env", 1, 0, "", false},
        Gate{"BlankEnvelope", "true", "cfg-remote", "", true, true, " \t ", 1, 1, "cfg-remote", false}),
    [](const auto& info) { return std::string(info.param.name); });

// The consent for no legislation is given only when GDPR is known not to apply, and before
// initialisation.
struct Regime {
    const char* name;
    std::optional<bool> isGdpr;
    std::vector<std::string> calls;
};

class LiveRampRegimeTest : public LiveRampControllerTest, public ::testing::WithParamInterface<Regime> {};

TEST_P(LiveRampRegimeTest, TellsTheSdkOfConsentOnlyWhereNoLegislationApplies) {
    // Replaces the true from SetUp, and does so before Start because the consent call has to come
    // ahead of "initialize".
    OvKit::ConsentRequirements::IsGdpr = GetParam().isGdpr;
    LiveRampController& c = Start();
    Settle(c);
    EXPECT_EQ(sdk->Calls(), GetParam().calls);
}

// An unknown regime is handled like one where GDPR applies: both lists lack "consent:true", which
// appears for an explicit false alone.
INSTANTIATE_TEST_SUITE_P(
    Regimes, LiveRampRegimeTest,
    ::testing::Values(Regime{"GdprDoesNotApply", false, {"consent:true", "initialize", "envelope"}},
                      Regime{"GdprApplies", true, {"initialize", "envelope"}},
                      Regime{"GdprUnknown", std::nullopt, {"initialize", "envelope"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
