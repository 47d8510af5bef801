/*
 * Checks when the player is asked for a store review and what a prompt does. ShowReviewCheck
 * prompts only if the player's stored bucket, the delay, the event count and the already-rated
 * flag allow it, while ShowReviewNow skips the bucket, delay and event conditions. A first prompt
 * sets the flag and starts the review flow; once the flag is set, ShowReviewNow opens the store
 * page instead. That state lives in PlayerPrefs, so tests imitate a later run with a second object
 * and clear keys to start afresh.
 */
#include "kit/RateUsPopup/RateUsAndroid.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/store/DesktopReviewClient.h"
#include "engine/store/StoreReview.h"
#include "engine/time/Time.h"
#include "kit/RateUsPopup/RateUsLogger.h"
#include "kit/RateUsPopup/RateUsPopupControllerSettings.h"
#include "tests/kit/OvUtils/RemoteValues/ScriptedRemoteSource.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using OvKit::RateUsAndroid;

class RateUsAndroidTest : public ::testing::Test {
protected:
    void SetUp() override {
        settings.isDebug = false;
        auto client = std::make_unique<Engine::DesktopReviewClient>();
        // StoreReview owns the client after the move; the pointer stays for scripting errors and
        // reading the counters.
        review = client.get();
        Engine::StoreReview::SetClient(std::move(client));
    }
    // Remote delay 0 and no events required: only the bucket and the flag decide.
    void PromptAnyTime(const std::string& percentage = "100") {
        remote.Fetch({{"rate_review_show_percentage", percentage},
                      {"rate_review_delay", "0"},
                      {"rate_review_matches_required", "0"}});
    }
    std::unique_ptr<RateUsAndroid> Make() {
        auto made = std::make_unique<RateUsAndroid>(settings, logger);
        engine.Step();  // the delay counts from creation, and "later" is strict
        return made;
    }
    bool Prompted() const { return review->Requests() > 0; }

    Testing::EngineHarness engine;
    Testing::KitState kit;
    Testing::ScriptedRemoteSource remote;
    OvKit::RateUsPopupControllerSettings settings;
    // Built from settings, so it must stay declared after it.
    OvKit::RateUsLogger logger{settings};
    Engine::DesktopReviewClient* review = nullptr;
};

TEST_F(RateUsAndroidTest, TheBucketDecidesWhoIsPromptedAutomatically) {
    struct Case {
        int bucket;
        const char* percentage;
        bool prompted;
    };
    // The limit is inclusive: bucket 37 is prompted at 37 percent but not at 36. Since buckets
    // start at 1, 0 percent reaches nobody.
    const Case cases[] = {{37, "36", false}, {37, "37", true}, {1, "0", false}, {99, "100", true}, {50, "99", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bucket);
        // Also removes the rated flag set by an earlier case, which would stop the check before
        // the bucket is looked at.
        Engine::PlayerPrefs::DeleteAll();
        Engine::PlayerPrefs::SetInt("RATE_US_PERCENT", c.bucket);
        PromptAnyTime(c.percentage);
        // The client counts over the whole loop, so each case looks at the difference.
        const int before = review->Requests();
        auto rateUs = Make();
        rateUs->ShowReviewCheck(false, 0.0f, nullptr);
        EXPECT_EQ(rateUs->IsAlreadyRated(), c.prompted);
        EXPECT_EQ(review->Requests() - before, c.prompted ? 1 : 0);
    }
}

TEST_F(RateUsAndroidTest, TheBucketIsDrawnOnceFromOneTo99AndKeptWithoutAFlush) {
    auto rateUs = Make();
    const int bucket = rateUs->userRateUsPercent();
    EXPECT_GE(bucket, 1);
    EXPECT_LE(bucket, 99);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("RATE_US_PERCENT"), bucket);
    EXPECT_EQ(rateUs->userRateUsPercent(), bucket);

    // With the stored bucket gone, a new one would have to be drawn; debug mode answers 0 instead
    // and leaves the key absent.
    Engine::PlayerPrefs::DeleteKey("RATE_US_PERCENT");
    // Takes effect on the object made above, which therefore reads the fixture's settings and not
    // a copy; they must outlive it.
    settings.isDebug = true;
    EXPECT_EQ(rateUs->userRateUsPercent(), 0);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("RATE_US_PERCENT")) << "debug mode stores no bucket";
}

TEST_F(RateUsAndroidTest, TheFirstPromptStartsTheReviewFlowAndLaterOnesOpenTheStorePage) {
    auto rateUs = Make();
    int callbacks = 0;
    rateUs->ShowReviewNow([&] { ++callbacks; });
    // The review flow needs frames to go from request to launch.
    engine.StepFrames(3);
    EXPECT_EQ(review->Requests(), 1);
    EXPECT_EQ(review->Launches(), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("rateReview_alreadyRated"), 1);
    EXPECT_TRUE(Engine::Application::OpenedUrls().empty());

    rateUs->ShowReviewNow([&] { ++callbacks; });
    // A later run keeps the flag.
    auto nextRun = Make();
    nextRun->ShowReviewNow(nullptr);
    engine.StepFrames(3);
    EXPECT_EQ(review->Requests(), 1);
    // The second and third calls each open the page while the request count stays at 1. The third
    // comes from a new object, so the flag was read from PlayerPrefs.
    ASSERT_EQ(Engine::Application::OpenedUrls().size(), 2u);
    EXPECT_NE(Engine::Application::OpenedUrls()[0].find("/store/apps/details?id=" + Engine::Application::Identifier()),
              std::string::npos);
    // Two of the three calls passed a callback, so it runs for the review flow and for the store
    // page alike.
    EXPECT_EQ(callbacks, 2);
}

TEST_F(RateUsAndroidTest, TheCheckHonoursDelayAndEventsAndStopsOnceRated) {
    remote.Fetch({{"rate_review_delay", "90"}, {"rate_review_matches_required", "2"}});
    // No percentage is fetched, so the test relies on the built-in one letting bucket 10 through.
    Engine::PlayerPrefs::SetInt("RATE_US_PERCENT", 10);
    auto rateUs = Make();
    int callbacks = 0;
    auto count = [&] { ++callbacks; };
    // Passing true counts an event. These two calls meet the required 2, which leaves the delay as
    // the only thing holding the prompt back.
    rateUs->ShowReviewCheck(true, 0.0f, count);
    rateUs->ShowReviewCheck(true, 0.0f, count);
    EXPECT_FALSE(Prompted()) << "the delay has not passed";
    engine.StepSeconds(91.0);
    // Passes false, so the count stays at 2; the prompt comes because 91 s is more than the 90 s
    // delay.
    rateUs->ShowReviewCheck(false, 0.0f, count);
    EXPECT_TRUE(Prompted());
    EXPECT_EQ(callbacks, 1);

    // Long enough for the delay to pass again, so only the rated flag can be what stops this
    // check.
    engine.StepSeconds(200.0);
    rateUs->ShowReviewCheck(true, 0.0f, count);
    EXPECT_EQ(callbacks, 1) << "a rated player is never checked again";
    EXPECT_TRUE(Engine::Application::OpenedUrls().empty());
}

TEST_F(RateUsAndroidTest, ShowReviewNowIgnoresBucketDelayAndEvents) {
    remote.Fetch({{"rate_review_show_percentage", "0"}, {"rate_review_delay", "9999"}, {"rate_review_matches_required", "50"}});
    auto rateUs = Make();
    rateUs->ShowReviewNow(nullptr);
    EXPECT_TRUE(Prompted());
    // The prompt still sets the next review time from the remote delay of 9999 s; comparing with
    // 9000 leaves room for time spent in the test.
    EXPECT_GT(rateUs->TimeNext(), Engine::Time::UtcNow().AddSeconds(9000));
}

TEST_F(RateUsAndroidTest, EventCountIsPerProcessUnlessKept) {
    for (bool kept : {false, true}) {
        SCOPED_TRACE(kept);
        Engine::PlayerPrefs::DeleteAll();
        settings.isSaveEventCountingBetweenSessions = kept;
        auto first = Make();
        first->AddEventCounter();
        first->AddEventCounter();
        EXPECT_EQ(first->EventsCounter(), 2);
        // Stands for a new process: it finds the earlier count only if that was written to
        // PlayerPrefs.
        auto second = Make();
        EXPECT_EQ(second->EventsCounter(), kept ? 2 : 0);
        EXPECT_EQ(Engine::PlayerPrefs::HasKey("RateUsEventsCounter"), kept);
    }
}

TEST_F(RateUsAndroidTest, ATinyDelayShowsAtOnceALongerOneWaitsInGameTime) {
    PromptAnyTime();
    auto rateUs = Make();
    // A delay of 0.0001 is short enough to prompt within the call, with no frame stepped; 0.0002
    // below is already long enough to be scheduled.
    rateUs->ShowReviewCheck(false, 0.0001f, nullptr);
    EXPECT_TRUE(Prompted());

    // The prompt above set the flag, and with it in place the next check would end at once.
    Engine::PlayerPrefs::DeleteKey("rateReview_alreadyRated");
    engine.Step();  // past the next-review time the prompt set
    const int before = review->Requests();
    // At scale 0 the game clock stands still while frames go on, so the 5 s stepped below don't
    // count towards the delay.
    Engine::Time::SetTimeScale(0.0f);
    rateUs->ShowReviewCheck(false, 0.0002f, nullptr);
    engine.StepSeconds(5.0);
    EXPECT_EQ(review->Requests(), before) << "the delayed prompt waits for the game clock";
    Engine::Time::SetTimeScale(1.0f);
    engine.StepFrames(2);
    EXPECT_EQ(review->Requests(), before + 1);
}

TEST_F(RateUsAndroidTest, AReviewErrorIsLoggedAndTheFlagStays) {
    // A failing request ends the flow before the launch, hence 0 launches, yet the flag is set all
    // the same.
    review->requestError = Engine::ReviewErrorCode::PlayStoreNotFound;
    Testing::LogCapture log;
    auto rateUs = Make();
    rateUs->ShowReviewNow(nullptr);
    engine.StepFrames(3);
    EXPECT_TRUE(log.Contains("###inapprew ERR PlayStoreNotFound"));
    EXPECT_EQ(review->Launches(), 0);
    EXPECT_TRUE(rateUs->IsAlreadyRated());

    review->requestError = Engine::ReviewErrorCode::NoError;
    review->launchError = Engine::ReviewErrorCode::ErrorOperationFailed;
    // Without clearing the flag, ShowReviewNow would open the store page and the launch error
    // would not be reached.
    Engine::PlayerPrefs::DeleteKey("rateReview_alreadyRated");
    rateUs->ShowReviewNow(nullptr);
    engine.StepFrames(3);
    EXPECT_TRUE(log.Contains("###inapprew ERR ErrorOperationFailed"));

    review->launchError = Engine::ReviewErrorCode::NoError;
    Engine::PlayerPrefs::DeleteKey("rateReview_alreadyRated");
    rateUs->ShowReviewNow(nullptr);
    engine.StepFrames(3);
    // With both errors cleared, the flow runs to its end and logs success. One capture serves all
    // three stages, which works because each looks for a different message.
    EXPECT_TRUE(log.Contains("###inapprew operation isDone:True isSuccessful:True"));
}

}  // namespace
