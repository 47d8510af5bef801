/*
 * Follows score reports from submission to the platform's answer. The first fixture keeps the
 * sender short of remote configuration and identifiers and looks at its waiting queue. The second
 * runs against a local platform server, hands the signing key over first, and then compares the
 * raw queries, the signature checks and the success and failure events. The sender is a singleton,
 * so tests that change identifiers or server scripts destroy it and start a new one. Waits for the
 * server use real time, while delays inside the sender are stepped as game time.
 */
#include "kit/ScoreStatsSender/NetworkStatsSender.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Delegate.h"
#include "engine/time/Time.h"
#include "kit/FirebaseRemoteConfigController/FirebaseRemoteConfigController.h"
#include "kit/OvUtils/OvNetworking/OvNetworkingSettings.h"
#include "kit/OvUtils/Singleton/MonoBehaviourEvents.h"
#include "kit/ScoreStatsSender/ScoreSenderUtils.h"
#include "tests/kit/KindralApi/RewardsPlatformFixture.h"
#include "tests/kit/ScoreStatsSender/NetworkStatsSenderTestAccess.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::NetworkStatsSender;
using OvKit::NetworkStatsSenderTestAccess;
using Statistics = NetworkStatsSender::Statistics;

// The sender without a platform: remote configuration and identifiers not ready.
class NetworkStatsSenderQueueTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing may leave the machine should a hand-over start: the discard port on loopback.
        OvKit::OvNetworkingSettings::i().apiBaseUrlDefault = "http://127.0.0.1:9";
        OvKit::FirebaseRemoteConfigController::IsUpdated = false;
        // Sender() creates the service here if there is none, so both conditions for sending are
        // unmet before a test makes its first report.
        NetworkStatsSenderTestAccess::SetIdentifiersDone(Sender(), false);
    }
    void TearDown() override {
        // Destroying the singleton makes the next Sender() call build a fresh one, with an empty
        // queue and no dropped count carried over.
        NetworkStatsSenderTestAccess::Destroy();
        KindralApi::KindralApiDependencies::Set({});
        OvKit::FirebaseRemoteConfigController::IsUpdated = false;
    }
    static NetworkStatsSender& Sender() {
        // Creation happens on first use and later calls return the same instance, so a test can
        // call this freely without losing queued reports.
        if (!NetworkStatsSender::instance()) NetworkStatsSender::InitializeService();
        return *NetworkStatsSender::instance();
    }

    Testing::EngineHarness engine;
    Testing::KitState kit;
};

TEST_F(NetworkStatsSenderQueueTest, ReportsWaitUntilRemoteConfigurationAndIdentifiersAreReadyThenGoInOrder) {
    NetworkStatsSender& sender = Sender();
    sender.SubmitScore(41, true);
    sender.SubmitScore(42, false);
    // Several polls run while both conditions are unmet; the queue must come through them
    // unchanged.
    engine.StepFrames(3);
    ASSERT_EQ(sender.PendingCount(), 2u);
    EXPECT_EQ(sender.PendingReports()[0].values,
              (std::vector<std::pair<std::string, std::string>>{{"score", "41"}, {"isNewRecord", "true"}}));
    EXPECT_EQ(sender.PendingReports()[1].values[1].second, "false");

    // One condition is met alone, to show that the sender needs both and does not initialise
    // itself halfway.
    OvKit::FirebaseRemoteConfigController::IsUpdated = true;
    engine.StepFrames(3);
    EXPECT_EQ(sender.PendingCount(), 2u) << "the identifier getters are not done";
    EXPECT_FALSE(sender.IsInited());

    NetworkStatsSenderTestAccess::SetIdentifiersDone(sender, true);
    EXPECT_EQ(sender.PendingCount(), 2u) << "queued reports go at the next poll";
    engine.Step();
    EXPECT_EQ(sender.PendingCount(), 0u);
    EXPECT_TRUE(sender.IsInited());
    EXPECT_NE(sender.Encryption(), nullptr) << "the run's signer is made when the sender is initialised";
    sender.SubmitScore(43, true);
    EXPECT_EQ(sender.PendingCount(), 0u) << "a report made while ready goes at once";
}

TEST_F(NetworkStatsSenderQueueTest, TheWaitingQueueIsBoundedAndDropsTheOldestWithOneLogLine) {
    Testing::LogCapture log;
    NetworkStatsSender& sender = Sender();
    // With 25 reports more than the limit, numbers 1 to 25 are pushed out, so the front is 26 and
    // the back is the last one made. No frame runs in between, so the bound has to be kept at
    // submission and not by a poll.
    const int total = static_cast<int>(NetworkStatsSender::MaxPendingReports) + 25;
    for (int i = 1; i <= total; ++i) sender.SubmitScore(i, true);
    EXPECT_EQ(sender.PendingCount(), NetworkStatsSender::MaxPendingReports);
    EXPECT_EQ(sender.DroppedCount(), 25u);
    EXPECT_EQ(sender.PendingReports().front().values[0].second, "26");
    EXPECT_EQ(sender.PendingReports().back().values[0].second, std::to_string(total));
    // The 25 drops share a single log line, so a long wait without configuration does not flood
    // the log.
    EXPECT_EQ(log.Count("[ScoreSend]"), 1);
}

TEST_F(NetworkStatsSenderQueueTest, APauseBeforeTheSenderIsInitialisedReachesNoSigner) {
    NetworkStatsSender& sender = Sender();
    // The signer is still null at this point, so the pause and resume handlers have to cope with
    // its absence.
    OvKit::MonoBehaviourEvents::OnApplicationPauseEvent().Invoke(true);
    OvKit::MonoBehaviourEvents::OnApplicationPauseEvent().Invoke(false);
    engine.StepFrames(2);
    EXPECT_FALSE(sender.IsInited());
    EXPECT_EQ(sender.Encryption(), nullptr);
}

TEST(ScoreSenderUtils, AddReplacesExistingKeysInPlaceAndAppendsTheRest) {
    OvKit::ScoreSenderUtils::Dictionary d = {{"a", "1"}, {"b", std::string()}, {"c", "3"}};
    // The keys arrive as b, z, a, but a and b keep their old positions and z goes to the end. An
    // empty string is a value like any other: it can be replaced, as for b, and can itself replace
    // a value, as for a. Order matters because reports are written in dictionary order.
    OvKit::ScoreSenderUtils::Add(d, {{"b", "2"}, {"z", "26"}, {"a", std::string()}});
    EXPECT_EQ(d, (OvKit::ScoreSenderUtils::Dictionary{{"a", std::string()}, {"b", "2"}, {"c", "3"}, {"z", "26"}}));

    // The 999 ms tell truncation from rounding, which would give a stamp one second higher.
    // Converting back therefore yields a time exactly 999 ms earlier.
    const Engine::DateTime at = *Engine::DateTime::FromCivil(2026, 6, 15, 12, 0, 0, 999);
    EXPECT_EQ(OvKit::ScoreSenderUtils::DatetimeToTimestamp(at), 1781524800) << "whole seconds, truncated";
    EXPECT_EQ(OvKit::ScoreSenderUtils::TimestampToDatetime(1781524800).ticks, at.ticks - 999 * Engine::DateTime::TicksPerMillisecond);
}

// The sender against the platform server, with the run's key handed over before reports are made
// (reports made earlier are tested for a completed hand-over only three more times, 1 s apart).
class NetworkStatsSenderTest : public Testing::RewardsPlatformFixture {
protected:
    void SetUp() override {
        RewardsPlatformFixture::SetUp();
        // The actions are kept as members because the same objects are needed to unsubscribe. They
        // capture this fixture, while the events are reached through static functions and do not
        // belong to it.
        succeeded = Engine::Action([this] { ++successes; });
        failed = Engine::Action([this] { ++failures; });
        NetworkStatsSender::StatSendMessageSuccess().Add(succeeded);
        NetworkStatsSender::StatSendMessageFailed().Add(failed);
    }
    void TearDown() override {
        NetworkStatsSender::StatSendMessageSuccess().Remove(succeeded);
        NetworkStatsSender::StatSendMessageFailed().Remove(failed);
        // The sender goes before the platform fixture it talks to, and after the handlers are
        // removed, so its shutdown cannot change the counters.
        NetworkStatsSenderTestAccess::Destroy();
        RewardsPlatformFixture::TearDown();
    }

    // Returns once the key hand-over has completed, so a report made next need not wait for it.
    // Encryption() is null until the sender is initialised, hence the check before the call. A
    // timeout is recorded as a failure but does not stop the calling test.
    NetworkStatsSender& StartSender() {
        NetworkStatsSender::InitializeService();
        NetworkStatsSender& sender = *NetworkStatsSender::instance();
        EXPECT_TRUE(StepUntilReal([&] { return sender.Encryption() && sender.Encryption()->IsKeySended(); }, 30.0));
        return sender;
    }
    std::vector<Tools::ServerRequest> Reports() const { return server.RequestsTo("GET", "/webhooks/game-score"); }
    // Waits for the outcome as well as the request, since the server can record a report before
    // the sender has handled the reply. The counters run on from their last reset, so a test that
    // starts a new round must clear them, or old outcomes would satisfy the wait.
    bool WaitReports(std::size_t n) {
        return StepUntilReal([&] { return Reports().size() >= n && successes + failures >= static_cast<int>(n); }, 30.0);
    }
    // The query of a report up to its own values, as the sender writes it.
    std::string IdentifierPart(const Tools::ServerRequest& r) const {
        // The timestamp is copied from the request itself because its exact second is not known
        // beforehand; tests that care about it check it separately. An empty advertising
        // identifier drops its whole pair, not just the value.
        return "game_id=" + Engine::Application::Identifier() + "&timestamp=" + r.Param("timestamp") +
               "&gameVersion=" + Engine::Application::Version() + (gaid.empty() ? "" : "&gaid=" + gaid) +
               "&user_id=" + userId + "&idfv=" + appSetId;
    }
    static std::string WithoutSignature(const Tools::ServerRequest& r) {
        // The signature is the last pair, so cutting at its last occurrence leaves everything
        // before it. If it were missing, rfind would give npos and the whole query would be
        // returned.
        return r.rawQuery.substr(0, r.rawQuery.rfind("&signature="));
    }

    Engine::Action succeeded;
    Engine::Action failed;
    int successes = 0;
    int failures = 0;
};

TEST_F(NetworkStatsSenderTest, ACoinReportCarriesTheIdentifiersAndItsValuesInOrderAndVerifies) {
    for (const std::string& advertisingId : {std::string("ad-id-1"), std::string()}) {
        SCOPED_TRACE(advertisingId.empty() ? "without advertising consent" : "with advertising consent");
        // A new sender is started for each identifier, and the requests and successes of the
        // previous round are cleared so that the counts below start from zero. The signature
        // counts are not cleared, which is why two verified reports are expected after the loop.
        NetworkStatsSenderTestAccess::Destroy();
        server.ClearRequests();
        successes = 0;
        gaid = advertisingId;
        NetworkStatsSender& sender = StartSender();
        // Taken in whole seconds like the stamp itself. The report may be made within the same
        // second, so both bounds are inclusive.
        const std::int64_t before = OvKit::ScoreSenderUtils::DatetimeToTimestamp(Engine::Time::UtcNow());
        sender.SubmitScore(5, true);
        ASSERT_TRUE(WaitReports(1));

        const auto reports = Reports();
        ASSERT_EQ(reports.size(), 1u);
        const Tools::ServerRequest& r = reports[0];
        std::vector<std::string> keys = {"game_id", "timestamp", "gameVersion", "gaid", "user_id", "idfv",
                                         "score", "isNewRecord", "signature"};
        // The advertising identifier is the fourth key, at index 3.
        if (gaid.empty()) keys.erase(keys.begin() + 3);
        EXPECT_EQ(Keys(r), keys);
        EXPECT_EQ(WithoutSignature(r), IdentifierPart(r) + "&score=5&isNewRecord=true");
        EXPECT_GE(std::stoll(r.Param("timestamp")), before);
        EXPECT_LE(std::stoll(r.Param("timestamp")), OvKit::ScoreSenderUtils::DatetimeToTimestamp(Engine::Time::UtcNow()));
        EXPECT_FALSE(r.HasHeader("Authorization"));
        EXPECT_EQ(successes, 1);
    }
    EXPECT_EQ(signatures->VerifiedCount(), 2u);
    EXPECT_EQ(signatures->RefusedCount(), 0u);
}

TEST_F(NetworkStatsSenderTest, EveryKindOfReportPutsItsValuesInTheirPlacesAndVerifies) {
    struct Case {
        std::function<void(NetworkStatsSender&)> submit;
        std::string values;  // the query after the identifiers, without the signature
        // Set when the case's own statistics blank the advertising identifier, so that its pair
        // has to be taken out of the expected query.
        bool withoutGaid;
    };
    const Case cases[] = {
        {[](NetworkStatsSender& s) { s.SubmitAmount(3, false); }, "&amount=3&isNewRecord=false", false},
        {[](NetworkStatsSender& s) { s.SubmitScoreAmount(1, 2, true); }, "&score=1&amount=2&isNewRecord=true", false},
        // A statistic named like one of the report's own values takes that value's place.
        {[](NetworkStatsSender& s) { s.SubmitData(std::nullopt, std::nullopt, std::nullopt, Statistics{{"score", "7"}}); },
         "&score=7", false},
        {[](NetworkStatsSender& s) { s.SubmitData(std::nullopt, 4, true, Statistics{{"level", "2"}, {"score", "7"}}); },
         "&score=7&amount=4&isNewRecord=true&level=2", false},
        // Statistics keep their own texts, escaped; one named like an identifier replaces it.
        {[](NetworkStatsSender& s) { s.SubmitCustomStats({{"gaid", ""}, {"note", "a b&c"}}, false); },
         "&isNewRecord=false&note=a%20b%26c", true},
    };
    NetworkStatsSender& sender = StartSender();
    // All cases are submitted in a row to one sender. Reports leave in the order they were made,
    // which lets reports[i] be compared with cases[i].
    for (const Case& c : cases) c.submit(sender);
    ASSERT_TRUE(WaitReports(std::size(cases)));
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        std::string expected = IdentifierPart(reports[i]);
        // The pair is cut out whole: 6 characters for "&gaid=" plus the value, so 13 for
        // "&gaid=ad-id-1".
        if (cases[i].withoutGaid) expected.replace(expected.find("&gaid=" + gaid), 6 + gaid.size(), "");
        EXPECT_EQ(WithoutSignature(reports[i]), expected + cases[i].values) << i;
    }
    EXPECT_EQ(signatures->VerifiedCount(), std::size(cases));
    EXPECT_EQ(successes, static_cast<int>(std::size(cases)));
}

TEST_F(NetworkStatsSenderTest, ReportsGoNoMoreOftenThanTheRemoteThrottleAllowsEachWithTheStampOfItsMaking) {
    // Set before the sender starts, so that the limit already holds for the first report.
    remote.Set("score_submit_throttle_time", "2");
    NetworkStatsSender& sender = StartSender();
    sender.SubmitScore(1, true);
    sender.SubmitScore(2, true);
    sender.SubmitScore(3, true);
    const Engine::DateTime made = Engine::Time::UtcNow();
    std::vector<double> arrivals;  // seconds of wall-clock time after the reports were made
    ASSERT_TRUE(StepUntilReal(
        [&] {
            // Adds one arrival time for each report not yet seen. Two reports found in the same
            // poll get almost equal times, and the gap check below then fails, so a burst cannot
            // pass unnoticed.
            for (std::size_t n = Reports().size(); arrivals.size() < n;)
                arrivals.push_back(Engine::Time::UtcNow().SecondsSince(made));
            return arrivals.size() == 3;
        },
        30.0));
    EXPECT_LT(arrivals[0], 1.0) << "the first goes at once: the throttle starts a day back";
    for (std::size_t i = 1; i < arrivals.size(); ++i) {
        // The gap should be about 2 s; the margins leave room for polling and for the transfer.
        EXPECT_GT(arrivals[i] - arrivals[i - 1], 1.5) << i;
        EXPECT_LT(arrivals[i] - arrivals[i - 1], 3.0) << i;
    }
    const auto reports = Reports();
    for (std::size_t i = 0; i < reports.size(); ++i) {
        EXPECT_EQ(reports[i].Param("score"), std::to_string(i + 1)) << "first in, first out";
        // The second and third reports leave about 2 s and 4 s after the first, so a stamp taken
        // at sending would differ.
        EXPECT_EQ(reports[i].Param("timestamp"), reports[0].Param("timestamp")) << "stamped and signed when made";
    }
    ASSERT_TRUE(WaitReports(3));
    EXPECT_EQ(signatures->VerifiedCount(), 3u);
}

TEST_F(NetworkStatsSenderTest, AReportIsDroppedAfterFourTestsWithoutAValidIdentifierOrAHandedOverKey) {
    // Each round leaves one requirement unmet. In the first the user and set identifiers are empty
    // and the advertising identifier is a blank, while the hand-over can complete. In the second
    // the identifiers are valid and the hand-over hangs.
    for (const bool keyMissing : {false, true}) {
        SCOPED_TRACE(keyMissing ? "the hand-over hangs" : "no valid identifier");
        NetworkStatsSenderTestAccess::Destroy();
        server.ClearRequests();
        server.ClearAllScripts();
        userId = keyMissing ? "app-user-9" : "";
        gaid = keyMissing ? "ad-id-1" : " ";
        appSetId = keyMissing ? "set-id-3" : "";
        if (keyMissing) server.ScriptHang("GET", "/post/game-key", 3.0, 1);
        NetworkStatsSender::InitializeService();
        NetworkStatsSender& sender = *NetworkStatsSender::instance();
        // StartSender is not used because it waits for the hand-over to complete, and the second
        // round needs the report made before that. Here it is enough that the key exists.
        ASSERT_TRUE(StepUntilReal([&] { return sender.Encryption() && sender.Encryption()->IsKeyInitialized(); }, 30.0));
        // The request must have reached the server before the report is made, or the hang might
        // not have begun when game time is stepped.
        ASSERT_TRUE(StepUntilReal([&] { return !server.RequestsTo("GET", "/post/game-key").empty(); }, 30.0));
        sender.SubmitScore(9, true);
        // The four tests span 3 s of game time; no real time passes meanwhile, so the hanging
        // hand-over is still under way.
        engine.StepSeconds(3.5);
        if (keyMissing) {
            EXPECT_FALSE(sender.Encryption()->IsKeySended());
        }
        ASSERT_TRUE(StepUntilReal([&] { return sender.Encryption()->IsKeySended(); }, 30.0));
        // By now the hand-over has completed, so these extra seconds show that a dropped report is
        // not taken up again once the key is there.
        engine.StepSeconds(3.0);
        EXPECT_TRUE(Reports().empty());
    }
}

TEST_F(NetworkStatsSenderTest, AUserChangedAtResumeGetsTheKeyAgainAndAReportMadeMeanwhileVerifiesForTheNewUser) {
    NetworkStatsSender& sender = StartSender();
    sender.SubmitScore(1, true);
    ASSERT_TRUE(WaitReports(1));

    OvKit::MonoBehaviourEvents::OnApplicationPauseEvent().Invoke(true);
    // The user changes between pause and resume, since the resume is where the sender compares the
    // user and starts a new hand-over.
    userId = "app-user-10";
    OvKit::MonoBehaviourEvents::OnApplicationPauseEvent().Invoke(false);
    engine.Step();
    // Makes sure the next report really is made during the second hand-over. It has to be held
    // until that completes, since the platform would otherwise not yet know the key of the new
    // user.
    ASSERT_EQ(sender.Encryption()->Status(), OvKit::ScoreSender::ScoreEncryption::HandshakeStatus::IN_PROGRESS);
    sender.SubmitScore(2, true);
    ASSERT_TRUE(WaitReports(2));

    const auto handOvers = server.RequestsTo("GET", "/post/game-key");
    ASSERT_EQ(handOvers.size(), 2u);
    EXPECT_EQ(handOvers[1].Param("userId"), "app-user-10");
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].Param("user_id"), "app-user-10");
    EXPECT_EQ(signatures->VerifiedCount(), 2u) << "each report verifies with the key registered for its user";
    EXPECT_EQ(successes, 2);
}

TEST_F(NetworkStatsSenderTest, AReportThatFailsIsReportedOnceAndNotSentAgain) {
    struct Case {
        const char* what;
        const char* path;
        int status;
        // Requests the server should see for the one report: a 503 is tried again up to five
        // requests in all, while a refusal with 400 ends after the first.
        std::size_t attempts;
    };
    // A failed hand-over counts as completed: the report goes out signed, and the platform, which
    // holds no key for the player, refuses it at once (400 ends the attempts).
    for (const Case c : {Case{"hand-over failed", "/post/game-key", 500, 1u},
                         Case{"report failing", "/webhooks/game-score", 503, 5u}}) {
        SCOPED_TRACE(c.what);
        NetworkStatsSenderTestAccess::Destroy();
        server.ClearRequests();
        server.ClearAllScripts();
        successes = failures = 0;
        // The script stays in force for every attempt, so no retry can succeed by chance.
        server.ScriptStatus("GET", c.path, c.status);
        NetworkStatsSender& sender = StartSender();
        sender.SubmitScore(4, true);
        ASSERT_TRUE(StepUntilReal([&] { return failures == 1; }, 30.0));
        // Time for a further attempt or a second failure event to show up, if the sender made one.
        // Five attempts still count as one failure.
        engine.StepSeconds(3.0);
        EXPECT_EQ(Reports().size(), c.attempts);
        EXPECT_EQ(failures, 1);
        EXPECT_EQ(successes, 0);
        EXPECT_EQ(signatures->VerifiedCount(), 0u);
    }
}

TEST_F(NetworkStatsSenderTest, TheCooldownFamilySumsValuesUntilItsCooldownHasPassed) {
    NetworkStatsSender& sender = StartSender();
    sender.SubmitScoreCooldown(3, true);  // the first flush is due at once
    sender.SubmitScoreCooldown(4, true);
    sender.SubmitAmountCooldown(2, true);
    sender.SubmitScoreCooldown(5, true);
    ASSERT_TRUE(WaitReports(1));
    // Two seconds are well inside the cooldown, so the later values must still be held back.
    engine.StepSeconds(2.0);
    EXPECT_EQ(Reports().size(), 1u) << "the rest wait for the cooldown";
    // Flushes what was gathered since the first report: score 4 + 5 = 9 and amount 2 in a single
    // report. The record flag comes from this call, so false is sent although each gathered value
    // came with true.
    sender.SubmitScoreCooldownForced(false);
    ASSERT_TRUE(WaitReports(2));
    const auto reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(WithoutSignature(reports[0]), IdentifierPart(reports[0]) + "&score=3&isNewRecord=true");
    EXPECT_EQ(WithoutSignature(reports[1]), IdentifierPart(reports[1]) + "&score=9&amount=2&isNewRecord=false");
    EXPECT_EQ(signatures->VerifiedCount(), 2u);
}

}  // namespace
