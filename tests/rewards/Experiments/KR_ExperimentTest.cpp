/*
 * Takes the experiment from the server's answer to its integer parameters. Init waits for consent
 * and the identifiers, requests the configuration from the remotely configured base and reads the
 * parameter text, after which the experiment may be ready, on, both or neither. Ready means that a
 * parameter text has arrived; on means that it could also be read. The last test feeds the parser
 * directly and needs no server.
 */
#include "rewards/Experiments/KR_Experiment.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "rewards/CoinBooster/KRExp_CoinBooster.h"
#include "rewards/Experiments/Data/KAuthRUser.h"
#include "tests/kit/KindralApi/RewardsPlatformFixture.h"
#include "tests/support/LogCapture.h"

namespace {

using Kindral::Experimentes::EndPointSource;
using Kindral::Experimentes::KR_Experiment;
using Kindral::Experimentes::Implementations::KRExp_CoinBooster;
using Kindral::Utils::KRTask;

constexpr const char* Path = "/android/coins-booster-configuration";

// The base fixture supplies the engine, the server and the values the tests switch: consent,
// identifier state and user id.
class KR_ExperimentTest : public Testing::RewardsPlatformFixture {
protected:
    void SetUp() override {
        RewardsPlatformFixture::SetUp();
        // The remote base URL, as the served configuration gives it (a new fetch time, so that a
        // value cached by an earlier test is read again).
        remote.Set("kr_api_base_url", server.BaseUrl());
        // The add-on's service user is made once per process, perhaps by an earlier test from
        // other settings: any well-formed pair is let through, and the one sent is checked.
        Tools::RewardsPlatformRoutes::Install(server);
    }

    // Runs Init against the local server until it ends.
    KRTask<bool> Init() {
        // The task is handed back whole, so a test can tell a setup that faulted from one that
        // ended quietly with the experiment off.
        KRTask<bool> done = experiment->Init(EndPointSource::FromFirebase);
        EXPECT_TRUE(StepUntilReal([&] { return done.IsCompleted(); }, 30.0));
        return done;
    }
    std::size_t Requests() const { return server.RequestsTo("GET", Path).size(); }

    // The table test below puts a new object here for each case, since the ready and on states of
    // one answer would otherwise still be there for the next.
    std::shared_ptr<KRExp_CoinBooster> experiment = std::make_shared<KRExp_CoinBooster>();
};

// Separates three kinds of failure. A text that cannot be read leaves the experiment ready but off
// and faults the task; a missing or empty text leaves it not ready without a fault; an answer that
// is not JSON faults before anything is set. Bad content is not retried, as the attempt counts of
// 1 show.
TEST_F(KR_ExperimentTest, TheServersAnswerTurnsTheExperimentOnOrOff) {
    const struct {
        const char* script;  // a body, or "status:N"
        bool ready, on, faulted;
        std::size_t attempts;
        const char* why;
    } cases[] = {
        {R"({"userId":"app-user-9","configurationId":"c","parameters":"30,300"})", true, true, false, 1, "readable"},
        {R"({"parameters":" 30, +300 "})", true, true, false, 1, "white space and a sign around the digits"},
        {R"({"parameters":"30,,300"})", true, false, true, 1, "an empty piece: ready but off"},
        {R"({"parameters":"30,2147483648"})", true, false, true, 1, "beyond 32 bits: ready but off"},
        {R"({"parameters":""})", false, false, false, 1, "no parameters"},
        {R"({"configurationId":"c"})", false, false, false, 1, "no parameters field"},
        {"status:404", false, false, false, 1, "404 ends the request at once"},
        {"status:400", false, false, false, 1, "so does 400"},
        {"<html>", false, false, true, 1, "not JSON: stays as created, the setup fails"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        server.ClearAllScripts();
        server.ClearRequests();
        const std::string script = c.script;
        // The prefix is 7 characters long, so "status:404" gives 404. Anything else is sent as the
        // body of the answer, even when it is no JSON.
        if (script.rfind("status:", 0) == 0) server.ScriptStatus("GET", Path, std::stoi(script.substr(7)));
        else server.ScriptBody("GET", Path, script);
        experiment = std::make_shared<KRExp_CoinBooster>();
        const KRTask<bool> done = Init();
        EXPECT_EQ(done.IsFaulted(), c.faulted) << done.Error();
        EXPECT_EQ(experiment->IsReady(), c.ready);
        EXPECT_EQ(experiment->IsOn(), c.on);
        EXPECT_EQ(Requests(), c.attempts);
        if (c.on) {
            EXPECT_EQ(experiment->BoosterPopUpTime(), 30);
            EXPECT_EQ(experiment->BoosterDuration(), 300);
        }
    }
}

TEST_F(KR_ExperimentTest, TheLocalServersOwnAnswerIsOnWithTheUserIdMaskedInTheLog) {
    Testing::LogCapture log;
    ASSERT_FALSE(Init().IsFaulted());
    EXPECT_TRUE(experiment->IsOn());
    EXPECT_EQ(*experiment->Parameters(), "30,300");
    // Fatal on purpose: the next line takes the first request, which must not be done on an empty
    // list.
    ASSERT_EQ(Requests(), 1u);
    const Tools::ServerRequest request = server.RequestsTo("GET", Path).front();
    EXPECT_EQ(Keys(request), (std::vector<std::string>{"packageId", "gameVersion", "userId"}));
    EXPECT_EQ(request.Param("userId"), userId);
    EXPECT_EQ(request.Header("Authorization"),
              "Basic " + Kindral::Experimentes::KAuthRUser::DefaultUser().GetSvcCredentials());
    EXPECT_TRUE(log.Contains("--Experiments-- Experiment CoinBooster initialized: "));
    // The id does go out in the query, as checked above, but the log, captured since before Init,
    // must not contain it.
    EXPECT_EQ(log.All().find(userId), std::string::npos) << "the user id never shows in the clear";
}

// The two conditions are released one after the other, so each is seen to hold the setup back by
// itself. No request may leave before both are met, and none at all when there is no user.
TEST_F(KR_ExperimentTest, ItWaitsForConsentAndTheIdentifiersAndWithoutAUserIdIsForcedOffWithoutARequest) {
    consentSet = false;
    gettersDone = false;
    KRTask<bool> done = experiment->Init(EndPointSource::FromFirebase);
    engine.StepSeconds(3.0);
    EXPECT_FALSE(done.IsCompleted());
    consentSet = true;
    engine.StepSeconds(1.0);
    EXPECT_FALSE(done.IsCompleted()) << "the identifier getters are not done";
    EXPECT_EQ(Requests(), 0u);

    Testing::LogCapture log;
    // An id of blanks counts as none. It is set before the getters are marked as done, so the
    // waiting setup finds it as soon as it goes on.
    userId = "  ";
    gettersDone = true;
    ASSERT_TRUE(StepUntilReal([&] { return done.IsCompleted(); }, 5.0));
    EXPECT_FALSE(done.IsFaulted());
    // Forced off with no parameter text ever received, so it is not ready either, unlike the
    // forced-off experiment at the end of the next test.
    EXPECT_FALSE(experiment->IsReady());
    EXPECT_FALSE(experiment->IsOn());
    EXPECT_EQ(experiment->ParameterCount(), 0u);
    EXPECT_EQ(Requests(), 0u);
    EXPECT_TRUE(log.Contains("-- Experiment CoinBooster no userId. Force off")) << "logged with an empty tag";
}

// One unreadable piece turns the whole list off, including the empty piece after a trailing comma.
// Both ends of the 32-bit range are accepted, while hexadecimal, fractions, a doubled sign and a
// blank between digits are not.
TEST(KR_Experiment, ParametersAreDecimalIntegersSplitAtEveryComma) {
    const struct {
        const char* parameters;
        bool on;
        std::vector<int> values;
    } cases[] = {
        {"30,300", true, {30, 300}},   {"30", true, {30}},         {"-5,0,7", true, {-5, 0, 7}},
        {"2147483647", true, {2147483647}}, {"-2147483648", true, {std::numeric_limits<int>::min()}},
        {"30,", false, {}},            {"3 0", false, {}},         {"0x1F", false, {}},
        {"++1", false, {}},            {"1.5", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parameters);
        KRExp_CoinBooster experiment;
        KR_Experiment::ConfigurationResponse response;
        response.parameters = c.parameters;
        EXPECT_EQ(experiment.PopulateExperiment(response), c.on);
        // Ready is expected for the unreadable texts too, because it depends on having a text and
        // not on its content.
        EXPECT_TRUE(experiment.IsReady());
        EXPECT_EQ(experiment.IsOn(), c.on);
        // The cases that are off list no values, so this loop checks nothing for them.
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(experiment.GetParameter(static_cast<int>(i)), c.values[i]);
    }
    KRExp_CoinBooster single;
    ASSERT_TRUE(single.ForceResponse(R"({"parameters":"30"})"));
    // The pop-up time is the first parameter and the duration the second; with only "30" given,
    // the second index has no value.
    EXPECT_EQ(single.BoosterDuration(), 0) << "a missing parameter reads as 0";
    single.ForceOff();
    EXPECT_TRUE(single.IsReady()) << "forcing off keeps the parameter text";
    EXPECT_FALSE(single.IsOn());
}

}  // namespace
