/*
 * Drives the ads start-up chain through its waits and checks what it hands on, in which order, and
 * how the social SDK is activated beside it. The dependencies are lambdas over fixture flags and
 * gates, so a test releases a wait by changing a field and stepping the engine. Actions of the
 * chain go into one journal, which makes their order comparable as a list of strings. The service
 * starts one frame after it is created, so flags set before Create are already seen by the chain's
 * first step. Activation of the social SDK waits for consent and then for the ids, and may get
 * there before the chain does.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kit/AdNetworksManager/AdsInitilizers/ServicesInitializer.h"
#include "kit/AdNetworksManager/AdsInitilizers/ServicesInitializerDependencies.h"
#include "kit/AdNetworksManager/AdsInitilizers/ServicesInitilizerSettings.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"
#include "platform/SocialSdk/ScriptedSocialSdk.h"
#include "platform/SocialSdk/SocialSdk.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::AdNetworks::ServicesInitializer;
using OvKit::AdNetworks::ServicesInitializerDependencies;
using Platform::SocialSdk::ScriptedSocialSdk;
using Platform::SocialSdk::SocialSdkCall;
using Step = ServicesInitializer::ChainStep;
using Kind = SocialSdkCall::Kind;

// A readiness queue as the services keep one: at once when open, else kept until it opens.
struct Gate {
    bool open = false;
    std::vector<std::function<void()>> queued;
    void Run(std::function<void()> action) {
        // An open gate runs the action inside the caller's own call, with no frame in between.
        if (open) {
            action();
        } else {
            queued.push_back(std::move(action));
        }
    }
    void Open() {
        // Set before the held actions run, so an action that calls Run on this gate again is
        // executed at once instead of being queued.
        open = true;
        // The list is moved out first, because an action may come back to this gate while the loop
        // is still going.
        auto held = std::move(queued);
        queued.clear();
        for (auto& a : held) a();
    }
};

// The chain with every service it waits for played by a flag the test releases; what the chain
// hands on is written to `journal` in the order it happens.
class ServicesInitializerTest : public ::testing::Test {
protected:
    ServicesInitializerTest() {
        // The lambdas capture the fixture by pointer and read its fields when called, so a flag
        // changed in the middle of a test takes effect on the next read.
        ServicesInitializerDependencies d;
        d.isConsentRequirementsReady = [this] { return requirementsKnown; };
        d.askConsent = [this] { journal.push_back("ask consent"); };
        // Reads the same gate that executeOnConsentReady queues on, so the polled answer and the
        // deferred actions cannot disagree.
        d.isConsentSet = [this] { return consent.open; };
        d.isConsentAds = [this] { return consentAds; };
        d.getConsentByName = [this](const std::string& name) {
            // Records the question before answering it, so a test can see where the search through
            // the names stopped. A name missing from the map counts as refused.
            asked.push_back(name);
            return consentByName.count(name) ? consentByName.at(name) : false;
        };
        d.executeOnConsentReady = [this](std::function<void()> a) { consent.Run(std::move(a)); };
        d.subscribeConsentChanged = [this](std::function<void()> handler) {
            journal.push_back("subscribe consent changes");
            consentChanged = std::move(handler);
        };
        d.isGettersDone = [this] { return ids.open; };
        d.executeOnAdvertisingId = [this](std::function<void()> a) { ids.Run(std::move(a)); };
        d.isVpnTestPassed = [this] { return vpnPassed; };
        d.statusLft = [this] { return lft; };
        d.setNetworkCustomData = [this](const std::map<std::string, std::string>& data) {
            for (const auto& [key, value] : data) journal.push_back("custom data " + key + "=" + value);
        };
        d.tidyAdUnitIds = [this] { journal.push_back("tidy ad unit ids"); };
        d.startRemoteAdUnits = [this] {
            journal.push_back("fetch remote ad unit ids");
            // Two functions: the first is polled until the ids have arrived, the second applies
            // them. Fetching and applying therefore appear as separate journal entries.
            return ServicesInitializerDependencies::RemoteAdUnits{
                [this] { return remoteIdsReady; }, [this] { journal.push_back("apply remote ad unit ids"); }};
        };
        d.initializeAds = [this](bool consentForAds) {
            journal.push_back(std::string("initialize ads, consent ") + (consentForAds ? "true" : "false"));
        };
        d.addAdsAllowChecker = [this](std::function<bool()> condition) {
            journal.push_back("ads allowed condition");
            // Kept so that a test can ask the condition itself, as an ad show would.
            adsAllowed = std::move(condition);
        };
        ServicesInitializerDependencies::Install(std::move(d));
        Platform::SocialSdk::SocialSdk::Use(&social);
    }
    ~ServicesInitializerTest() override {
        // The service is disposed of first, while its dependencies are still installed and the
        // fixture fields behind them still exist.
        if (ServicesInitializer* s = ServicesInitializer::instance()) s->Dispose();
        ServicesInitializerDependencies::Reset();
        Platform::SocialSdk::SocialSdk::Use(nullptr);
    }

    // The bootstrap makes the service; its start (and the chain) comes one frame later.
    ServicesInitializer& Create() {
        ServicesInitializer::InitializeService();
        engine.Step();
        return *ServicesInitializer::instance();
    }
    // Raises the application event directly: true for going to the background, false for the
    // return.
    void Pause(bool pause) { OvKit::MonoBehaviourEvents::OnApplicationPauseEvent().Invoke(pause); }
    // Opens all waits, so that a chain created afterwards runs to its end in its first frame. The
    // status is set to an empty string, which counts as known: the wait ends, but no custom data
    // is handed on.
    void ReleaseEverything() {
        requirementsKnown = true;
        ids.Open();
        consent.Open();
        vpnPassed = true;
        lft = "";
        remoteIdsReady = true;
    }

    Testing::EngineHarness engine;
    Testing::KitState kit;
    ScriptedSocialSdk social;

    bool requirementsKnown = false;
    // Opened by the test to play the user's answer; until then deferred actions pile up in its
    // queue.
    Gate consent;
    // The same for the advertising id. Activation of the social SDK passes the consent gate first
    // and this one second.
    Gate ids;
    bool consentAds = true;
    std::map<std::string, bool> consentByName;
    std::vector<std::string> asked;
    bool vpnPassed = false;
    // Without a value the platform status is unknown and the chain waits; an empty string is an
    // answer and lets it go on.
    std::optional<std::string> lft;
    bool remoteIdsReady = false;
    // Empty until the chain subscribes, which it does after initialising the ads.
    std::function<void()> consentChanged;
    std::function<bool()> adsAllowed;
    std::vector<std::string> journal;
};

TEST_F(ServicesInitializerTest, GoesStepByStepAsEachWaitIsReleasedInTurn) {
    // Each wait in the chain's order: what releases it, and what the chain has done once released.
    struct Case {
        const char* wait;
        Step heldAt;
        std::function<void()> release;
        // The whole journal up to that point, not only what the release added. The VPN row repeats
        // the list of the row before it, because passing that check only moves the chain on to the
        // next wait.
        std::vector<std::string> doneAfter;
    };
    const std::vector<Case> cases = {
        {"consent requirements", Step::WaitingConsentRequirements, [&] { requirementsKnown = true; },
         {"ask consent"}},
        {"consent", Step::WaitingConsent, [&] { consent.Open(); }, {"ask consent", "ads allowed condition"}},
        {"VPN check", Step::WaitingVpnTest, [&] { vpnPassed = true; }, {"ask consent", "ads allowed condition"}},
        {"platform status", Step::WaitingStatus, [&] { lft = "1.25"; },
         {"ask consent", "ads allowed condition", "custom data LiftoffCoeff=1.25", "tidy ad unit ids",
          "fetch remote ad unit ids"}},
        {"remote ad unit ids", Step::WaitingRemoteAdUnits, [&] { remoteIdsReady = true; },
         {"ask consent", "ads allowed condition", "custom data LiftoffCoeff=1.25", "tidy ad unit ids",
          "fetch remote ad unit ids", "apply remote ad unit ids", "initialize ads, consent true",
          "subscribe consent changes"}},
    };
    // The ids are not among the waits in the table, but the social SDK's activation needs them.
    // With this gate closed the activation would stay queued and the Init count at the end would
    // be 0.
    ids.Open();
    ServicesInitializer& chain = Create();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        const std::vector<std::string> before = journal;
        // Thirty frames with the wait still closed show that the chain is really held there, not
        // merely slow to move.
        engine.StepFrames(30);
        EXPECT_EQ(chain.Step(), c.heldAt) << "held while the wait is not released";
        EXPECT_EQ(journal, before) << "nothing more happens while held";
        c.release();
        // One frame has to be enough to get from the release to the next wait.
        engine.Step();
        EXPECT_EQ(journal, c.doneAfter);
    }
    EXPECT_EQ(chain.Step(), Step::Done);
    EXPECT_TRUE(chain.IsConsentStepDone());
    EXPECT_EQ(social.CountOf(Kind::Init), 1u) << "the social SDK starts after the ads facade";
}

TEST_F(ServicesInitializerTest, KnownRequirementsAskForConsentInTheFirstStepWithoutAFrame) {
    // Set before the service exists, so the first wait is already over when the chain reaches it,
    // and the single frame below ends at the consent wait.
    requirementsKnown = true;
    ServicesInitializer::InitializeService();
    EXPECT_TRUE(journal.empty()) << "the chain starts with the service's start, a frame later";
    engine.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"ask consent"}));
    EXPECT_EQ(ServicesInitializer::instance()->Step(), Step::WaitingConsent);
}

TEST_F(ServicesInitializerTest, HandsTheLiftOffCoefficientOnUnlessItIsBlank) {
    struct Case {
        std::string lft;
        std::vector<std::string> handed;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"   \t", {}},
        {"0.8", {"custom data LiftoffCoeff=0.8"}},
        {" 2 ", {"custom data LiftoffCoeff= 2 "}},  // untrimmed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("lft '" + c.lft + "'");
        // Ends the service of the previous round, so that Create starts a new chain with this
        // round's value.
        if (ServicesInitializer* s = ServicesInitializer::instance()) s->Dispose();
        journal.clear();
        ReleaseEverything();
        // Has to follow ReleaseEverything, which sets the status to an empty string.
        lft = c.lft;
        Create();
        std::vector<std::string> handed;
        // rfind with position 0 tests only the start of the line, so it works as a prefix check
        // and leaves the other journal entries out.
        for (const auto& line : journal)
            if (line.rfind("custom data", 0) == 0) handed.push_back(line);
        EXPECT_EQ(handed, c.handed);
        EXPECT_EQ(ServicesInitializer::instance()->Step(), Step::Done);
    }
}

TEST_F(ServicesInitializerTest, TheRegisteredConditionFollowsTheVpnVerdictForTheRestOfTheRun) {
    requirementsKnown = true;
    // With requirements and consent both known, one frame takes the chain to the VPN wait, by
    // which time the condition has been registered.
    consent.Open();
    Create();
    ASSERT_TRUE(adsAllowed);
    EXPECT_FALSE(adsAllowed());
    vpnPassed = true;
    EXPECT_TRUE(adsAllowed());
    // Lets the chain get past the VPN wait. The condition still reads the verdict anew on each
    // call, so the change below counts although the wait is over.
    engine.Step();
    vpnPassed = false;
    EXPECT_FALSE(adsAllowed()) << "a later refusal refuses every ad show again";
}

TEST_F(ServicesInitializerTest, TheConsentForAdsIsReadWhenTheFacadeStarts) {
    ReleaseEverything();
    // Closes the last wait again, so the chain stops just before the ads start and the consent can
    // change in between.
    remoteIdsReady = false;
    Create();
    consentAds = false;
    remoteIdsReady = true;
    engine.Step();
    EXPECT_EQ(journal.back(), "subscribe consent changes");
    EXPECT_NE(std::find(journal.begin(), journal.end(), "initialize ads, consent false"), journal.end());
}

TEST_F(ServicesInitializerTest, AWaitThatLastsIsReportedInTheLogWithoutChangingTheOrder) {
    Testing::LogCapture log;
    ServicesInitializer& chain = Create();
    // The extra second puts the time safely past the first report. The next step ends at twice the
    // interval plus one second, so exactly one more report is due by then.
    engine.StepSeconds(ServicesInitializer::LONG_WAIT_REPORT_SECONDS + 1.0);
    EXPECT_EQ(log.Count("Ads start-up: still waiting for the consent requirements"), 1);
    engine.StepSeconds(ServicesInitializer::LONG_WAIT_REPORT_SECONDS);
    EXPECT_EQ(log.Count("Ads start-up: still waiting for the consent requirements"), 2);
    EXPECT_EQ(chain.Step(), Step::WaitingConsentRequirements);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ServicesInitializerTest, SocialSdkStartsWithItsConsentSwitchesAppliedBeforeTheFirstActivation) {
    // The first name refuses and the second agrees, which is enough for a yes, so the third is not
    // asked. Both switches are therefore expected to be on.
    consentByName = {{"Facebook Audience Network", false}, {"Facebook", true}, {"Facebook SDK", true}};
    ReleaseEverything();
    Create();
    // The scripted SDK leaves its initialisation open until CompleteInit, which gives the test a
    // moment to see that nothing was activated early.
    ASSERT_TRUE(social.IsInitPending());
    EXPECT_EQ(social.CountOf(Kind::ActivateApp), 0u);
    social.CompleteInit();
    EXPECT_EQ(social.Calls(), (std::vector<SocialSdkCall>{{Kind::Init, false},
                                                          {Kind::SetAutoLogAppEventsEnabled, true},
                                                          {Kind::SetAdvertiserIDCollectionEnabled, true},
                                                          {Kind::ActivateApp, false}}));
    EXPECT_EQ(asked, (std::vector<std::string>{"Facebook Audience Network", "Facebook"})) << "stops at the first yes";
    EXPECT_EQ(social.Activations(), 1);
}

TEST_F(ServicesInitializerTest, AConsentChangeAfterTheChainReappliesBothSwitches) {
    ReleaseEverything();
    Create();
    social.CompleteInit();
    ASSERT_TRUE(consentChanged);
    // Now only the last of the three names agrees, and the switches still go on: a yes under one
    // name is enough.
    consentByName = {{"Facebook SDK", true}};
    consentChanged();
    const auto& calls = social.Calls();
    // Guards the index size() - 2 below, which would wrap round on a shorter list because the size
    // is unsigned.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], (SocialSdkCall{Kind::SetAutoLogAppEventsEnabled, true}));
    EXPECT_EQ(calls.back(), (SocialSdkCall{Kind::SetAdvertiserIDCollectionEnabled, true}));
    // With the map empty each name is refused, so both switches must go off. The last call shows
    // one of them and the SDK's own state shows the other.
    consentByName.clear();
    consentChanged();
    EXPECT_EQ(social.Calls().back(), (SocialSdkCall{Kind::SetAdvertiserIDCollectionEnabled, false}));
    EXPECT_FALSE(social.AutoLogAppEventsEnabled());
}

TEST_F(ServicesInitializerTest, ResumesBeforeIdsAndConsentQueueActivationsThatRunOnce) {
    ServicesInitializer& chain = Create();
    // Two full trips to the background and back, with neither consent nor ids known yet.
    Pause(true);
    Pause(false);
    Pause(true);
    Pause(false);
    EXPECT_EQ(consent.queued.size(), 2u) << "each resume queues one more deferred activation";
    EXPECT_FALSE(chain.IsFbActivated());
    // Both held activations run now, and each queues itself again on the ids, so the count of two
    // moves from one gate to the other.
    consent.Open();
    EXPECT_EQ(ids.queued.size(), 2u);
    // The first activation sets the flag and starts the SDK. The second finds the flag set and
    // leaves, so there is one Init and not two.
    ids.Open();
    EXPECT_TRUE(chain.IsFbActivated());
    EXPECT_EQ(social.CountOf(Kind::Init), 1u) << "the later ones return at once";
    social.CompleteInit();
    EXPECT_EQ(social.Activations(), 1);

    // The chain, reaching its last step, finds the flag set and does nothing more.
    requirementsKnown = true;
    vpnPassed = true;
    lft = "";
    remoteIdsReady = true;
    engine.StepFrames(2);
    EXPECT_EQ(chain.Step(), Step::Done);
    EXPECT_EQ(social.CountOf(Kind::Init), 1u);
    EXPECT_EQ(social.CountOf(Kind::ActivateApp), 1u);
}

TEST_F(ServicesInitializerTest, EachReturnToTheForegroundActivatesAppEventsOnce) {
    ReleaseEverything();
    ServicesInitializer& chain = Create();
    social.CompleteInit();
    const std::size_t switchesBefore = social.CountOf(Kind::SetAutoLogAppEventsEnabled);
    // A return with no pause before it: the flag is still set, so nothing is activated.
    Pause(false);
    EXPECT_EQ(social.Activations(), 1) << "still the same foreground period";
    // The pause clears the flag, and that is what lets the next return activate again.
    Pause(true);
    EXPECT_FALSE(chain.IsFbActivated());
    Pause(false);
    EXPECT_EQ(social.Activations(), 2);
    EXPECT_EQ(social.CountOf(Kind::Init), 1u) << "already initialised: activated directly";
    EXPECT_EQ(social.CountOf(Kind::SetAutoLogAppEventsEnabled), switchesBefore) << "switches not applied on that path";
}

TEST_F(ServicesInitializerTest, NothingStartsWhenAutomaticStartIsOff) {
    // With no wait left closed, only the switch below can be what keeps the chain from starting.
    ReleaseEverything();
    OvKit::AdNetworks::ServicesInitilizerSettings::i().isInitializeAutomatically = false;
    ServicesInitializer& chain = Create();
    engine.StepFrames(3);
    EXPECT_EQ(chain.Step(), Step::NotStarted);
    EXPECT_TRUE(journal.empty()) << "no consent question, no ads";
    EXPECT_EQ(social.CountOf(Kind::Init), 0u);
}

}  // namespace
