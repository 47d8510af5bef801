/*
 * Checks how the controller gathers the user id, the advertising id and the App Set ID from the
 * scripted plug-in and what it hands out. It asks for all three at creation and counts as done
 * once each has ended in a value, an error or a time-out; actions queued by ExecuteOnAdvertisingId
 * run from then on. Regaining focus asks again for what is missing and makes callers wait again.
 * Consent is applied when the advertising id is read, not when it arrives. Tests script the
 * plug-in before creating the controller, because the asks go out during creation.
 */
#include "kit/UserIdController/UserIdController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/time/Time.h"
#include "kit/OvUtils/OvNetworking/UrlBuilder.h"
#include "kit/UserIdController/Base/UserIdAndroidPluginManager.h"
#include "tests/kit/UserIdController/UserIdControllerTestAccess.h"
#include "tests/kit/UserIdController/UserIdFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::UserIdController;

class UserIdControllerTest : public Testing::UserIdFixture {
protected:
    // Every identifier answered on the next frame.
    void AnswerAll(const std::string& userId = "user-1", const std::string& gaid = "ad-1",
                   const std::string& appSetId = "set-1") {
        plugin.Always(Call::GetValue, Answer::Value(userId));
        plugin.Always(Call::GetGaid, Answer::Value(gaid));
        plugin.Always(Call::GetAppSetId, Answer::Value(appSetId));
    }
    // Returns with the asks sent and no answer in yet, so a test can look at the waiting state.
    UserIdController& Create() {
        UserIdController::InitializeService();
        return *UserIdController::instance();
    }
    // Being done does not mean holding values: scripted errors end this wait as well.
    UserIdController& CreateAnswered() {
        UserIdController& ids = Create();
        engine().StepUntil(5, [&] { return ids.IsGettersDone(); }, "the three answers");
        return ids;
    }
    void Focus(bool focus) { engine().Runtime().SendApplicationFocus(focus); }
    // Leaves out the calls before the given index; 3 skips the asks made at creation.
    std::vector<Call> CallsSince(std::size_t first) const {
        std::vector<Call> calls;
        for (std::size_t i = first; i < plugin.Calls().size(); ++i) calls.push_back(plugin.Calls()[i].call);
        return calls;
    }
};

TEST_F(UserIdControllerTest, AsksForTheUserIdTheAdvertisingIdAndTheAppSetIdInThatOrderAtCreation) {
    AnswerAll();
    UserIdController& ids = Create();
    // No frame has run yet, so the three asks belong to the creation itself.
    EXPECT_EQ(CallsSince(0), (std::vector<Call>{Call::GetValue, Call::GetGaid, Call::GetAppSetId}));
    const std::string receiver = OvKit::UserIdAndroidPluginManager::instance()->gameObject().Name();
    for (const auto& call : plugin.Calls()) EXPECT_EQ(call.objectName, receiver);
    ASSERT_EQ(ids.Identifiers().size(), 3u);
    EXPECT_EQ(ids.Identifiers()[0], ids.GetterContentReader());
    EXPECT_EQ(ids.Identifiers()[1], ids.GetterGaidUserId());
    EXPECT_EQ(ids.Identifiers()[2], ids.GetterAppsetUserId());

    EXPECT_FALSE(ids.IsGettersDone());
    EXPECT_FALSE(ids.IsAdsAllowedByUserid());
    // Before the answers the advertising id is an empty text while the user id is missing
    // altogether; callers have to expect both forms.
    EXPECT_EQ(ids.Gaid(), "");
    EXPECT_EQ(ids.UserId(), std::nullopt);
    engine().Step();
    EXPECT_TRUE(ids.IsGettersDone());
    EXPECT_EQ(ids.UserId(), "user-1");
    EXPECT_EQ(ids.AppSetId(), "set-1");
    EXPECT_TRUE(ids.IsAdsAllowedByUserid());
}

TEST_F(UserIdControllerTest, FocusAfterMoreThanThreeSecondsAsksAgainForWhatIsNotHeld) {
    // The first answer of each script goes to the ask at creation, the second to the one after
    // regaining focus.
    plugin.Script(Call::GetValue, {Answer::Error("not installed"), Answer::Value("user-1")});
    plugin.Always(Call::GetGaid, Answer::Value("ad-1"));
    plugin.Script(Call::GetAppSetId, {Answer::Error("unavailable"), Answer::Value("set-1", 3)});
    UserIdController& ids = CreateAnswered();

    engine().StepSeconds(2.5);
    Focus(true);
    EXPECT_EQ(plugin.Calls().size(), 3u) << "no re-check in the first 3 s of game time";

    // 2.5 s and 1 s make 3.5 s, past the limit of three.
    engine().StepSeconds(1.0);
    Focus(false);
    EXPECT_EQ(plugin.Calls().size(), 3u) << "losing focus asks nothing";
    Focus(true);
    EXPECT_EQ(CallsSince(3), (std::vector<Call>{Call::GetValue, Call::GetAppSetId}))
        << "the user id after a failed read and the App Set ID without a value; not the held advertising id";
    // The new asks take back the done state at once, although the advertising id is still held.
    EXPECT_FALSE(ids.IsGettersDone());
    engine().Step();
    EXPECT_FALSE(ids.IsGettersDone()) << "the App Set ID is still on its way";
    // The App Set ID was scripted to take three frames: one above and two here.
    engine().StepFrames(2);
    EXPECT_TRUE(ids.IsGettersDone());
    EXPECT_EQ(ids.UserId(), "user-1");
    EXPECT_EQ(ids.AppSetId(), "set-1");

    Focus(true);
    // Three asks at creation and two at the first re-check make five, and this focus adds none.
    EXPECT_EQ(plugin.Calls().size(), 5u) << "every getter holds its value: nothing is asked";
    EXPECT_TRUE(ids.IsGettersDone());
}

TEST_F(UserIdControllerTest, TheFirstThreeSecondsAreCountedInGameTime) {
    AnswerAll();
    // Replaces the good answer, so that one identifier stays missing and a re-check has something
    // to ask for.
    plugin.Always(Call::GetValue, Answer::Error("not installed"));
    CreateAnswered();
    Engine::Time::SetTimeScale(0.0f);
    // Frames go by for 5 s while game time stands still, so the waiting period has not moved on.
    engine().StepSeconds(5.0);
    Focus(true);
    EXPECT_EQ(plugin.Calls().size(), 3u) << "5 s of real time, but no game time";
    Engine::Time::SetTimeScale(1.0f);
    engine().StepSeconds(3.1);
    Focus(true);
    EXPECT_EQ(CallsSince(3), std::vector<Call>{Call::GetValue});
}

TEST_F(UserIdControllerTest, AFailedReadFallsBackToTheStoredUserId) {
    AnswerAll("user-1");
    CreateAnswered();
    // The controller goes before the restart; the user id it stored is what the second run finds.
    OvKit::UserIdControllerTestAccess::Destroy();
    Restart();
    // The plug-in does deliver a value, but the controller refuses this one, which counts as a
    // failed read and brings back the stored id.
    plugin.Always(Call::GetValue, Answer::Value("Bad-Id"));
    UserIdController& ids = CreateAnswered();
    EXPECT_EQ(ids.UserId(), "user-1");
    EXPECT_TRUE(ids.IsAdsAllowedByUserid());
}

TEST_F(UserIdControllerTest, AnIdOfOnlyBlanksHyphensAndZerosIsNotValid) {
    // One character other than a blank, a hyphen or a zero is enough. The id ending in "a" is
    // valid because of that single letter, while the same id of zeros alone is not.
    const std::pair<std::optional<std::string>, bool> cases[] = {
        {std::nullopt, false}, {"", false}, {" ", false}, {"0", false}, {"-", false}, {" -0\t", false},
        {"00000000-0000-0000-0000-000000000000", false},
        {"00000000-0000-0000-0000-00000000000a", true}, {"00000000-0000-0000-0000-000000000001", true},
        {"x", true}, {" 7 ", true},
    };
    for (const auto& [id, valid] : cases)
        EXPECT_EQ(UserIdController::IsIdValid(id), valid) << (id ? "'" + *id + "'" : "missing");
}

TEST_F(UserIdControllerTest, TheAdvertisingIdIsHandedOutOnlyWithConsentAndTheRewardsFirmsProcessing) {
    struct Case {
        const char* what;
        // The two consents are separate, and the table shows that the advertising id needs both.
        bool consentSet, consentKindral;
        const char* rawGaid;
        const char* gaid;
        bool anyValid;  // the user id and the App Set ID fail here
    };
    const Case cases[] = {
        {"no consent yet", false, false, "ad-1", "", true},
        {"consent set, rewards firm refused", true, false, "ad-1", "", true},
        {"rewards firm without consent set", false, true, "ad-1", "", true},
        {"both", true, true, "ad-1", "ad-1", true},
        {"limited tracking", true, true, "00000000-0000-0000-0000-000000000000", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plugin.Always(Call::GetValue, Answer::Error("not installed"));
        plugin.Always(Call::GetAppSetId, Answer::Error("unavailable"));
        plugin.Always(Call::GetGaid, Answer::Value(c.rawGaid));
        GiveConsent(c.consentSet, c.consentKindral);
        UserIdController& ids = CreateAnswered();
        EXPECT_EQ(ids.Gaid(), c.gaid);
        EXPECT_EQ(ids.IsHasAnyValidId(), c.anyValid) << "the raw advertising id counts without consent";
        // The controller is a single instance, so it must go before the next round creates one
        // with other answers and consents.
        OvKit::UserIdControllerTestAccess::Destroy();
    }
}

TEST_F(UserIdControllerTest, AConsentChangeTakesEffectAtTheNextRead) {
    AnswerAll();
    UserIdController& ids = CreateAnswered();
    EXPECT_EQ(ids.Gaid(), "") << "no consent service: consent counts as not set";
    bool kindral = true;
    // The first function says whether consent is set, the second whether the rewards firm may
    // process the id. Both are asked at each read, so the flag changed below shows without a new
    // ask to the plug-in.
    OvKit::UserIdConsent::Install({[] { return true; }, [&kindral] { return kindral; }});
    EXPECT_EQ(ids.Gaid(), "ad-1");
    kindral = false;
    EXPECT_EQ(ids.Gaid(), "");
    // The installed function refers to a local variable of this test and must be gone before that
    // variable is.
    OvKit::UserIdConsent::Install({});
}

TEST_F(UserIdControllerTest, GetIdentifiersHoldsThreeKeysInOrderForEveryCaller) {
    AnswerAll("user-1", "ad-1", "set-1");
    GiveConsent(true, true);
    UserIdController& ids = CreateAnswered();
    struct Case {
        bool isOldGaidName, isUserIdUnderscore;
        const char* gaidKey;
        const char* userIdKey;
    };
    // The two flags choose the names of the first two keys independently, which gives these four
    // pairs. The third key is "idfv" in all of them.
    const Case cases[] = {
        {false, true, "gaid", "user_id"},        // sanity and VPN check
        {true, true, "googleAdId", "user_id"},   // early interstitial
        {true, false, "googleAdId", "userId"},   // remote ad unit ids
        {false, false, "gaid", "userId"},
    };
    for (const Case& c : cases) {
        const OvKit::UrlBuilder::QueryData expected = {
            {c.gaidKey, "ad-1"}, {c.userIdKey, "user-1"}, {"idfv", "set-1"}};
        EXPECT_EQ(ids.GetIdentifiers(c.isOldGaidName, c.isUserIdUnderscore), expected) << c.gaidKey << c.userIdKey;
    }
}

TEST_F(UserIdControllerTest, GetIdentifiersKeepsEveryKeyWhenValuesAreMissing) {
    plugin.Always(Call::GetValue, Answer::Error("not installed"));
    // Zeros and hyphens alone make no valid id, so the plug-in's successful answer still ends as
    // an empty text.
    plugin.Always(Call::GetGaid, Answer::Value("0000-0000"));
    plugin.Always(Call::GetAppSetId, Answer::Value("set-1"));
    GiveConsent(true, true);
    UserIdController& ids = CreateAnswered();
    // The two gaps differ: the advertising id is empty and the user id missing. Both keys stay in
    // the list, so its length and order are the same for the caller.
    const OvKit::UrlBuilder::QueryData expected = {
        {"googleAdId", ""}, {"user_id", std::nullopt}, {"idfv", "set-1"}};
    EXPECT_EQ(ids.GetIdentifiers(true, true), expected);
    EXPECT_EQ(OvKit::UrlBuilder::ToParamsString(ids.GetIdentifiers(true, true), false), "idfv=set-1")
        << "a query leaves the empty and missing ones out";
}

TEST_F(UserIdControllerTest, ExecuteOnAdvertisingIdRunsQueuedActionsInOrderOnceEveryGetterIsDone) {
    // The answers take 1, 3 and 5 frames, so the last one decides when the controller is done. The
    // error in the middle counts as an answer too.
    plugin.Always(Call::GetValue, Answer::Value("user-1", 1));
    plugin.Always(Call::GetGaid, Answer::Error("unavailable", 3));
    plugin.Always(Call::GetAppSetId, Answer::Value("set-1", 5));
    std::vector<std::string> ran;
    // An action may be queued while no controller exists yet; it is kept and runs ahead of the
    // later ones.
    UserIdController::ExecuteOnAdvertisingId([&] { ran.push_back("before the service"); });
    UserIdController& ids = Create();
    UserIdController::ExecuteOnAdvertisingId([&] { ran.push_back("first"); });
    UserIdController::ExecuteOnAdvertisingId([&] { ran.push_back("second"); });

    std::optional<std::int64_t> doneAt;
    std::int64_t ranAt = -1;
    // Notes the frame in which the queue ran, to be compared with the first frame seen as done.
    UserIdController::ExecuteOnAdvertisingId([&] { ranAt = Engine::Time::FrameCount(); });
    // Eight frames cover the slowest answer of five and leave room for the poll. The look before
    // each step shows that no action ran too early.
    for (int frame = 0; frame < 8; ++frame) {
        if (!ids.IsGettersDone()) {
            EXPECT_TRUE(ran.empty());
        }
        engine().Step();
        if (!doneAt && ids.IsGettersDone()) doneAt = Engine::Time::FrameCount();
    }
    ASSERT_TRUE(doneAt.has_value());
    EXPECT_EQ(ran, (std::vector<std::string>{"before the service", "first", "second"}));
    EXPECT_LE(ranAt - *doneAt, 1) << "on the first poll after the last answer";

    // With every getter done there is no queue to wait for: the action runs inside the call.
    UserIdController::ExecuteOnAdvertisingId([&] { ran.push_back("at once"); });
    EXPECT_EQ(ran.back(), "at once");

    // A focus re-check opens a window in which new actions wait again.
    engine().StepSeconds(3.5);
    // The advertising id ended in an error, so the focus asks for it again. Its two-frame answer
    // leaves a gap in which the action below has to wait.
    plugin.Always(Call::GetGaid, Answer::Value("ad-1", 2));
    Focus(true);
    UserIdController::ExecuteOnAdvertisingId([&] { ran.push_back("after the re-check"); });
    EXPECT_EQ(ran.back(), "at once");
    engine().StepFrames(4);
    EXPECT_EQ(ran.back(), "after the re-check");
}

TEST_F(UserIdControllerTest, AnAskLeftUnansweredIsTakenAsAnErrorAfterTenSecondsOfRealTime) {
    Testing::LogCapture log;
    plugin.Always(Call::GetValue, Answer::Value("user-1"));
    // The first two asks get no answer and the third gets one after 11 s, a second later than the
    // controller waits.
    plugin.Script(Call::GetGaid, {Answer::Never(), Answer::Never(), Answer::Value("ad-1").AfterRealSeconds(11.0)});
    plugin.Always(Call::GetAppSetId, Answer::Value("set-1"));
    GiveConsent(true, true);
    UserIdController& ids = Create();
    bool ran = false;
    UserIdController::ExecuteOnAdvertisingId([&] { ran = true; });

    // A focus at 5 s asks again; the first ask's time-out does not end the second one.
    engine().StepSeconds(5.0);
    Focus(true);
    // Now 10.1 s have passed since the first ask but only 5.1 s since the second. Had the first
    // time-out not been replaced, it would end the wait here.
    engine().StepSeconds(5.1);
    EXPECT_FALSE(ids.IsGettersDone());
    EXPECT_FALSE(ran);
    EXPECT_FALSE(log.Contains("advertising id"));
    // This makes 14.9 s in all, 9.9 s after the second ask; the 0.2 s that follow take it past
    // ten.
    engine().StepSeconds(4.8);
    EXPECT_FALSE(ids.IsGettersDone());
    engine().StepSeconds(0.2);
    EXPECT_TRUE(ids.IsGettersDone());
    EXPECT_TRUE(ran);
    EXPECT_EQ(ids.Gaid(), "");
    // One message for two unanswered asks: the first was superseded and left no trace in the log.
    EXPECT_EQ(log.Count("advertising id"), 1);

    // An answer later than the time-out still counts.
    Focus(true);
    // The third ask times out at 10 s. Its answer is due at 11 s and falls within the extra second
    // stepped below.
    engine().StepSeconds(10.5);
    EXPECT_TRUE(ids.IsGettersDone()) << "the third ask timed out too";
    engine().StepSeconds(1.0);
    EXPECT_EQ(ids.Gaid(), "ad-1");
    EXPECT_EQ(plugin.CountOf(Call::GetGaid), 3);
}

TEST_F(UserIdControllerTest, NoIdentifierReachesTheLog) {
    Testing::LogCapture log;
    // The first value is refused and the second accepted, so the log is checked on the failing
    // path as well as the good one.
    plugin.Script(Call::GetValue, {Answer::Value("Upper-user9"), Answer::Value("user-9")});
    plugin.Always(Call::GetGaid, Answer::Never());
    plugin.Always(Call::GetAppSetId, Answer::Value("set-9"));
    GiveConsent(true, true);
    UserIdController& ids = Create();
    // Long enough for the advertising id's time-out, which does write to the log; the second wait
    // repeats this after the re-check.
    engine().StepSeconds(10.5);
    Focus(true);
    engine().StepSeconds(10.5);
    ASSERT_TRUE(ids.IsGettersDone());
    EXPECT_EQ(ids.UserId(), "user-9");
    (void)ids.GetIdentifiers(false, true);
    // Searching for "user9" also finds the refused value if only its tail were logged.
    for (const char* id : {"user9", "user-9", "set-9"}) EXPECT_EQ(log.All().find(id), std::string::npos) << id;
}

TEST_F(UserIdControllerTest, HoldsNoIdentifiersBeforeTheAnswers) {
    // No frame is stepped, so the controller exists but has no answer yet. Its getters must
    // already be callable in this state.
    Create();
    ASSERT_NE(UserIdController::instance(), nullptr);
    EXPECT_FALSE(UserIdController::instance()->IsAdsAllowedByUserid());
    EXPECT_EQ(UserIdController::instance()->Gaid(), "");
    EXPECT_FALSE(UserIdController::GetIsReady());
}

TEST_F(UserIdControllerTest, ABlankUserIdAllowsNoAds) {
    AnswerAll();
    auto& ids = CreateAnswered();
    // The ids are set directly, past the checks on arrival, so that the permission itself is seen
    // to refuse blank text.
    for (const char* blank : {"", " ", "\t\n "}) {
        OvKit::UserIdControllerTestAccess::Set(ids, blank, "");
        EXPECT_FALSE(ids.IsAdsAllowedByUserid());
    }
    // Blanks around an id do no harm as long as something else is there.
    OvKit::UserIdControllerTestAccess::Set(ids, " u1 ", "");
    EXPECT_TRUE(ids.IsAdsAllowedByUserid());
}

// Uses no fixture, so no controller has been created here. The static query must then answer false
// rather than reach for an instance.
TEST(UserIdControllerWithoutService, IsNeverReady) { EXPECT_FALSE(UserIdController::GetIsReady()); }

}  // namespace
