/*
 * Plays the coin booster through its whole life in a stepped engine scene. A test builds the
 * add-on with a forced experiment answer, presses the logo, confirm or deny button, lets a
 * rewarded-video double answer, and steps time to see how the booster state, the logo, the offer
 * and the confirmation follow. The fixture owns the engine, the kit state and the video double,
 * while the scene exists only after Build, so the accessors that reach into it must not be used
 * before. Expected clock texts and waits follow from a 30 s offer delay and a 300 s booster.
 */
#include "rewards/CoinBooster/KR_CoinBooster.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

#include "engine/time/Time.h"
#include "kit/AdNetworksManager/AdNetworksManager.h"
#include "kit/AdNetworksManager/EarlyInters.h"
#include "platform/AppServices/Analytics.h"
#include "rewards/Base/Animations/KR_Ui_BlockAnimation.h"
#include "rewards/CoinBooster/PopUp/KR_BoosterPopUp.h"
#include "rewards/CoinBooster/PopUp/KR_PopUpDescription.h"
#include "rewards/CoinBooster/Views/Implementations/KR_UiAnim_AlphaFade.h"
#include "rewards/CoinBooster/Views/Implementations/K_UiAnim_UpArrow.h"
#include "rewards/CoinBooster/Views/KR_BoosterViewsUpdater.h"
#include "tests/kit/support/KitState.h"
#include "tests/rewards/support/AddOnScene.h"
#include "tests/rewards/support/RewardedDouble.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/LogCapture.h"

namespace {

using Kindral::BoosterState;
using Kindral::KR_BoosterPopUp;
using Kindral::KR_CoinBooster;
using Kindral::KRCoinBoosterData;
using OvKit::AdNetworks::EarlyInters;

// The first number is the offer's delay in seconds, the second the booster's length. The waits and
// the countdown texts below are worked out from these two, so changing either one shifts them.
constexpr const char* On30And300 = R"({"configurationId":"c","parameters":"30,300"})";

class KR_CoinBoosterTest : public ::testing::Test {
protected:
    // Two constructors, because gtest creates the fixture without arguments while a derived
    // fixture needs to hand in engine options before the engine member is built.
    KR_CoinBoosterTest() = default;
    explicit KR_CoinBoosterTest(Testing::EngineHarness::Options options) : engine(std::move(options)) {}

    // Both ad services are set up before a scene is built. TimerHeld reads the EarlyInters
    // instance without a null check, so it depends on this.
    void SetUp() override {
        AdNetworksManager::InitializeService();
        EarlyInters::InitializeService();
        engine.Step();
    }
    // Runs even when an ASSERT leaves a test early, so a clock stopped at scale 0 does not carry
    // over into the next test.
    void TearDown() override { Engine::Time::SetTimeScale(1.0f); }

    // Emplacing replaces the previous holder, so the reference returned by an earlier call is no
    // longer valid. The step gives the add-on one frame with the forced answer before a test looks
    // at it.
    Testing::AddOnScene& Build(const std::string& forced = On30And300) {
        Testing::AddOnScene::Options options;
        options.forcedResponse = forced;
        scene.emplace(engine.Scene(), options);
        engine.Step();
        return *scene;
    }
    KR_CoinBooster& Booster() { return *scene->booster; }
    KR_BoosterPopUp& PopUp() { return *scene->popUp; }
    BoosterState State() { return scene->views->BoosterState(); }
    bool OfferOpen() { return PopUp().IsPopUpActive(); }
    bool LogoOpen() { return scene->logo->IsShown(); }
    bool TimerHeld() { return EarlyInters::instance()->TimerPaused; }
    // Taps the logo, confirms the offer and lets the video end with this answer.
    void BuyBooster(bool rewarded = true) {
        // A fatal assertion in this helper ends only the helper, not the test that called it, so
        // callers still check the outcome themselves. Exactly one pending request is demanded so
        // that the answer surely goes to the video of this offer and not to one left over from
        // before.
        scene->button->Press();
        engine.Step();
        ASSERT_TRUE(OfferOpen());
        scene->confirm->Press();
        engine.Step();
        ASSERT_EQ(video.pending.size(), 1u);
        video.Answer(rewarded);
        engine.Step();
    }

    // Members are destroyed in reverse order: the scene goes first, while the video double, the
    // kit state and the engine it was built on still exist.
    Testing::EngineHarness engine;
    Testing::KitState kit;
    Testing::RewardedDouble video;
    std::optional<Testing::AddOnScene> scene;
};

// Setup counts as done in each of these cases, also for an answer that cannot be read; what
// differs is whether the feature is on. When on, the booster adds one open condition and one click
// action to the logo; when off, it leaves the logo untouched.
TEST_F(KR_CoinBoosterTest, AForcedAnswerDecidesAtOnceWhetherTheFeatureHangsOnTheLogo) {
    const struct {
        const char* answer;
        bool on;
        const char* why;
    } cases[] = {
        {On30And300, true, "two readable parameters"},
        {R"({"parameters":"30, 300"})", true, "a blank after the comma is read"},
        {R"({"parameters":"30,,300"})", false, "an empty piece cannot be read: ready but off"},
        {R"({"parameters":""})", false, "no parameters"},
        {R"({"configurationId":"c"})", false, "no parameters field"},
        {"not json", false, "an answer that is not JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Made anew for each case, so that the initialisation line found below belongs to this
        // answer and not to an earlier one.
        Testing::LogCapture log;
        Build(c.answer);
        EXPECT_TRUE(Booster().IsSetupDone());
        EXPECT_EQ(Booster().IsFeatureOn(), c.on);
        EXPECT_EQ(scene->logo->OpenConditionCount(), c.on ? 1u : 0u);
        EXPECT_EQ(scene->logo->OnClickCount(), c.on ? 1u : 0u);
        if (c.on) {
            EXPECT_EQ(Booster().CoinBoosterFeatureFlag()->BoosterPopUpTime(), 30);
            EXPECT_EQ(Booster().CoinBoosterFeatureFlag()->BoosterDuration(), 300);
            EXPECT_TRUE(log.Contains("--Experiments-- Booster initialized: "));
        }
        // The engine scene outlives the loop, so the objects of this case are removed by hand, or
        // the next Build would add a second logo and booster beside them. The step gives the
        // destruction a frame to take effect, and only then is the holder with its pointers
        // dropped.
        Engine::Destroy(&scene->logo->transform().Parent()->gameObject());
        Engine::Destroy(scene->boosterObject);
        engine.Step();
        scene.reset();
    }
}

// Walks through each reason that keeps the logo closed, one at a time, and returns to an open logo
// in between or at the end. That shows the logo closes for the reason named and not because it got
// stuck.
TEST_F(KR_CoinBoosterTest, TheLogoShowsOnlyWhileARewardedVideoIsLoadedAndNothingOfTheBoosterIsOnScreen) {
    Build();
    engine.StepSeconds(0.5);
    EXPECT_TRUE(LogoOpen());
    video.loaded = false;
    engine.StepSeconds(0.5);
    EXPECT_FALSE(LogoOpen()) << "no rewarded video loaded";
    video.loaded = true;
    engine.StepSeconds(0.5);
    ASSERT_TRUE(LogoOpen());
    scene->button->Press();
    engine.StepSeconds(0.5);
    EXPECT_TRUE(OfferOpen());
    EXPECT_FALSE(LogoOpen()) << "the offer is open";
    scene->confirm->Press();
    engine.StepSeconds(0.5);
    EXPECT_FALSE(LogoOpen()) << "the offer's video is pending";
    video.Answer(true);
    engine.StepSeconds(0.5);
    EXPECT_TRUE(scene->confirmation->IsActive());
    EXPECT_FALSE(LogoOpen()) << "the confirmation shows";
    // The confirmation was still up half a second after the answer; with these 2 s it has had 2.5
    // s, more than it stays.
    engine.StepSeconds(2.0);
    EXPECT_FALSE(scene->confirmation->IsActive());
    EXPECT_TRUE(LogoOpen());
}

// The delay is a sum of counted time, not a moment on the clock. Each blocked stretch lasts 40 s,
// longer than the whole 30 s delay, so counting either of them would open the offer too soon.
TEST_F(KR_CoinBoosterTest, TheOfferOpensByItselfAfterMoreThanItsDelayOfCountedPlayAndOnlyOnce) {
    Build();
    PopUp().SetPause(true);
    engine.StepSeconds(40.0);
    EXPECT_FALSE(OfferOpen()) << "paused time does not count";
    PopUp().SetPause(false);
    video.loaded = false;
    engine.StepSeconds(40.0);
    EXPECT_FALSE(OfferOpen()) << "time without a loaded rewarded video does not count";
    video.loaded = true;
    // With the game clock stopped, only unscaled time can move the counter: 29.9 s leaves the
    // offer closed, and 0.2 s more makes 30.1 s, which is past 30.
    Engine::Time::SetTimeScale(0.0f);
    engine.StepSeconds(29.9);
    EXPECT_FALSE(OfferOpen());
    EXPECT_EQ(State(), BoosterState::NeverSeen);
    engine.StepSeconds(0.2);
    EXPECT_TRUE(OfferOpen()) << "the delay counts unscaled time";
    EXPECT_TRUE(PopUp().IsPopUpShwon);
    Engine::Time::SetTimeScale(1.0f);
    // The deny button becomes active 2 s after the offer opens, so the press below has to wait for
    // it. By now the state has left NeverSeen, since the offer has been seen, and no booster is
    // running.
    engine.StepSeconds(2.1);
    EXPECT_EQ(State(), BoosterState::Disabled);

    scene->deny->Press();
    // Four times the delay, so a counter that merely started over would have opened the offer
    // again.
    engine.StepSeconds(120.0);
    EXPECT_FALSE(OfferOpen()) << "it opens by itself once per run";
}

// Opening by hand uses up the automatic opening. The tap comes at 10 s, well before the delay of
// 30 s is over.
TEST_F(KR_CoinBoosterTest, TheLogoOpensTheOfferBeforeItsDelayAndTheOfferThenNeverOpensByItself) {
    Build();
    engine.StepSeconds(10.0);
    scene->button->Press();
    engine.Step();
    EXPECT_TRUE(OfferOpen());
    EXPECT_FALSE(PopUp().IsDenyButtonActive()) << "deny waits 2 s";
    engine.StepSeconds(2.1);
    EXPECT_TRUE(PopUp().IsDenyButtonActive());
    scene->deny->Press();
    engine.Step();
    EXPECT_FALSE(OfferOpen());
    // About 72 s have passed since the build, so the 30 s mark lies well behind, and the offer
    // still stays closed.
    engine.StepSeconds(60.0);
    EXPECT_FALSE(OfferOpen());
    scene->button->Press();
    engine.Step();
    EXPECT_TRUE(OfferOpen()) << "the logo can open it again";
}

// The hold begins with the opening and ends 5 s after the close, measured in game time. A stopped
// clock therefore keeps the timer held however long it stands.
TEST_F(KR_CoinBoosterTest, TheEarlyInterstitialTimerIsHeldWhileTheOfferIsOpenAndFiveSecondsOfGameTimeAfter) {
    Build();
    scene->button->Press();
    engine.Step();
    EXPECT_TRUE(TimerHeld());
    engine.StepSeconds(10.0);
    EXPECT_TRUE(TimerHeld());
    scene->deny->Press();
    engine.Step();
    Engine::Time::SetTimeScale(0.0f);
    engine.StepSeconds(10.0);
    EXPECT_TRUE(TimerHeld()) << "the 5 s are game time";
    Engine::Time::SetTimeScale(1.0f);
    // Counted from the close, 4.9 s is still inside the 5 s and 5.1 s is past it. The 10 s at
    // scale 0 add nothing.
    engine.StepSeconds(4.9);
    EXPECT_TRUE(TimerHeld());
    engine.StepSeconds(0.2);
    EXPECT_FALSE(TimerHeld());

    // A second opening within the 5 s of the first close stays held until its own close.
    scene->button->Press();
    engine.StepSeconds(2.1);
    scene->deny->Press();
    engine.StepSeconds(3.0);
    scene->button->Press();
    // Taking the first close as 0, the offer reopened at 3 s and it is now 6 s. The release due at
    // 5 s has passed without letting go of the timer.
    engine.StepSeconds(3.0);
    EXPECT_TRUE(OfferOpen());
    EXPECT_TRUE(TimerHeld()) << "the first close's release does not reach the second opening";
    // Confirming closes the offer too and starts the same 5 s. The video is left unanswered here,
    // so the release does not depend on its result.
    scene->confirm->Press();
    engine.StepSeconds(5.1);
    EXPECT_FALSE(TimerHeld());
}

// Follows 300 s down to nothing. The texts show whole seconds rounded down, so one frame after the
// grant 299.9 or so reads 04:59.
TEST_F(KR_CoinBoosterTest, AGrantedBoosterCountsDownOnUnscaledTimeAndTheLogoTextBlinksInItsLastTenSeconds) {
    Build();
    BuyBooster();
    ASSERT_TRUE(Booster().IsBoosterActive());
    EXPECT_EQ(Booster().CoinBoosterData()->Value(), 1.5f);
    EXPECT_EQ(State(), BoosterState::Enabled);
    // One frame after the grant.
    EXPECT_EQ(scene->LogoTextShown(), "04:59");
    EXPECT_EQ(scene->boosterText->_text->GetText(), "04:59");
    EXPECT_EQ(video.placements, (std::vector<std::string>{"kindMetaBooster"}));

    Engine::Time::SetTimeScale(0.0f);
    engine.StepSeconds(60.0);
    EXPECT_EQ(scene->LogoTextShown(), "03:59") << "the game clock standing still does not stop it";
    Engine::Time::SetTimeScale(1.0f);
    // 60 s and 229 s are gone, which leaves just under 11 s: not yet in the last ten, so the state
    // is still Enabled and the text stands still.
    engine.StepSeconds(229.0);
    EXPECT_EQ(State(), BoosterState::Enabled);
    EXPECT_FALSE(scene->logoText->IsBlinkAnimationRunning());
    // Just under 10 s left, which shows as 00:09 and switches the state to Expiring.
    engine.StepSeconds(1.0);
    EXPECT_EQ(State(), BoosterState::Expiring);
    EXPECT_EQ(scene->LogoTextShown(), "00:09");
    EXPECT_TRUE(scene->logoText->IsBlinkAnimationRunning());
    engine.StepSeconds(10.0);
    EXPECT_FALSE(Booster().IsBoosterActive()) << "dropped on the frame after it expired";
    EXPECT_EQ(State(), BoosterState::Disabled);
    EXPECT_EQ(scene->LogoTextShown(), "Boost coins");
    EXPECT_EQ(scene->boosterText->_text->GetText(), "Boost coins");
    EXPECT_FALSE(scene->logoText->IsBlinkAnimationRunning());
    // Blinking works on the canvas alpha, so ending it must also restore full opacity, or the text
    // could stay half faded.
    EXPECT_EQ(scene->logoText->_canvas->Alpha(), 1.0f);
}

// The same tap has two meanings, chosen by whether a booster is active at that moment:
// confirmation if it is, offer if it is not.
TEST_F(KR_CoinBoosterTest, ALogoTapWhileABoosterRunsShowsTheConfirmationAndAfterItsExpiryOpensTheOfferAgain) {
    Build();
    BuyBooster();
    // Lets the confirmation shown by the grant itself disappear first, so that the one seen after
    // the tap can only come from the tap.
    engine.StepSeconds(2.5);
    ASSERT_FALSE(scene->confirmation->IsActive());
    scene->button->Press();
    engine.Step();
    EXPECT_TRUE(scene->confirmation->IsActive());
    EXPECT_FALSE(OfferOpen());
    engine.StepSeconds(2.1);
    EXPECT_FALSE(scene->confirmation->IsActive());

    engine.StepSeconds(300.0);
    ASSERT_FALSE(Booster().IsBoosterActive());
    scene->button->Press();
    engine.Step();
    EXPECT_TRUE(OfferOpen());
}

// A refused reward still ends the ad phase and leaves the state at Disabled, because the offer has
// been seen. A new booster replaces the running one instead of adding its time to it.
TEST_F(KR_CoinBoosterTest, AVideoClosedEarlyGrantsNothingAndASecondRewardStartsTheFullDurationAgain) {
    Build();
    BuyBooster(false);
    EXPECT_FALSE(Booster().IsBoosterActive());
    EXPECT_FALSE(scene->confirmation->IsActive());
    EXPECT_FALSE(PopUp().IsShowingAds);
    EXPECT_EQ(State(), BoosterState::Disabled);

    engine.StepSeconds(1.0);  // the ads facade drops a request within 0.5 s of the last
    BuyBooster(true);
    // 300 s less 100 s and a frame is just under 200 s, shown as 03:19.
    engine.StepSeconds(100.0);
    EXPECT_EQ(scene->LogoTextShown(), "03:19");
    // The data carries its start on the unscaled clock, its length and its factor. Had the lengths
    // been added, about 499 s would be left and the text would read over 8 minutes; 04:59 shows a
    // fresh 300 s. The factor 1.5 turns a score of 10 into 15.
    Booster().AddCoinBooster(KRCoinBoosterData(static_cast<float>(Engine::Time::UnscaledTime()), 300.0f, 1.5f));
    engine.Step();
    EXPECT_EQ(scene->LogoTextShown(), "04:59");
    EXPECT_FLOAT_EQ(Booster().CalculateBoostedScore(10.0f), 15.0f);
}

// While a video is pending the logo stays closed, so a request that never gets its answer would
// close it for good. The time limit clears the flag instead.
TEST_F(KR_CoinBoosterTest, ARewardedRequestThatIsNeverAnsweredStopsHoldingTheLogoClosedAfterItsLimit) {
    Build();
    scene->button->Press();
    engine.Step();
    scene->confirm->Press();
    engine.Step();
    ASSERT_TRUE(PopUp().IsShowingAds);
    video.pending.clear();  // dropped without an answer
    // One second short of the limit the logo is still closed; the 2 s that follow end one second
    // beyond it.
    engine.StepSeconds(KR_BoosterPopUp::ShowingAdsAnswerLimit - 1.0);
    EXPECT_FALSE(LogoOpen());
    engine.StepSeconds(2.0);
    EXPECT_FALSE(PopUp().IsShowingAds);
    EXPECT_TRUE(LogoOpen());
}

}  // namespace

namespace {

using Kindral::KR_PopUpDescription;
using Kindral::Animations::KR_UiAnim_AlphaFade;
using Quillane::Scripts::AddOns::PopUp::Views::Implementations::K_UiAnim_UpArrow;

TEST_F(KR_CoinBoosterTest, EachStateChangeIsLoggedOnceAndPushedToTheViewsThatPlayInIt) {
    // Starts before the scene is built, since the NeverSeen line is counted below and is due to
    // the first setup.
    Testing::LogCapture log;
    Build();
    Engine::RectTransform& arrowRect = Testing::AddOnScene::Rect(engine.Scene(), "Arrow", nullptr);
    // The object is switched off while the view is added and its fields are set, and on again
    // afterwards, so the view starts with its target and its states in place.
    arrowRect.gameObject().SetActive(false);
    auto& arrow = arrowRect.gameObject().AddComponent<K_UiAnim_UpArrow>();
    arrow._arrow = &arrowRect;
    arrow._validStates = {BoosterState::Enabled, BoosterState::Expiring};
    Engine::RectTransform& fadeRect = Testing::AddOnScene::Rect(engine.Scene(), "Fade", nullptr);
    fadeRect.gameObject().SetActive(false);
    auto& fade = fadeRect.gameObject().AddComponent<KR_UiAnim_AlphaFade>();
    fade._panelCanvas = &fadeRect.gameObject().AddComponent<Engine::CanvasGroup>();
    // Deliberately names a state in which this view does not play: the checks show it still at
    // Enabled and playing at Disabled.
    fade._validStates = {BoosterState::Enabled};
    arrowRect.gameObject().SetActive(true);
    fadeRect.gameObject().SetActive(true);
    engine.Step();
    EXPECT_FALSE(arrow.IsPlaying());
    EXPECT_FALSE(fade.IsPlaying()) << "the fade plays in Disabled only, whatever its list holds";

    BuyBooster();
    EXPECT_TRUE(arrow.IsPlaying());
    EXPECT_FALSE(fade.IsPlaying());
    const float startY = arrowRect.LocalPosition().y;
    // Half of the 1.5 s, so half of the 10 units: 5 above the start. The tolerance covers the
    // frame that already passed before the start height was read.
    engine.StepSeconds(0.75);
    EXPECT_NEAR(arrowRect.LocalPosition().y, startY + 5.0f, 0.5f) << "10 units up over 1.5 s";

    // A view enabled while the booster runs plays at once.
    Engine::RectTransform& lateRect = Testing::AddOnScene::Rect(engine.Scene(), "LateArrow", nullptr);
    lateRect.gameObject().SetActive(false);
    auto& late = lateRect.gameObject().AddComponent<K_UiAnim_UpArrow>();
    late._arrow = &lateRect;
    late._validStates = {BoosterState::Enabled};
    // No frame is stepped before the check, so the view has to pick up the current state as it is
    // enabled; waiting for the next state change would be too late.
    lateRect.gameObject().SetActive(true);
    EXPECT_TRUE(late.IsPlaying());

    engine.StepSeconds(300.0);
    EXPECT_EQ(State(), BoosterState::Disabled);
    EXPECT_FALSE(arrow.IsPlaying());
    EXPECT_FLOAT_EQ(arrowRect.LocalPosition().y, startY) << "back where it started";
    EXPECT_TRUE(fade.IsPlaying());
    // The run goes through NeverSeen, Disabled, Enabled, Expiring and Disabled. Exact counts catch
    // a state that is logged every frame as well as one that is missed.
    for (const char* state : {"NeverSeen", "Enabled", "Expiring"})
        EXPECT_EQ(log.Count("--Experiments-- BoosterState: " + std::string(state)), 1) << state;
    EXPECT_EQ(log.Count("--Experiments-- BoosterState: Disabled"), 2) << "after the first opening and after expiry";
}

// The length is divided by 60 and the rest dropped: 90 s gives 1, 59 s gives 0 and 300 s gives 5.
// The wording keeps its plural whatever the number.
TEST_F(KR_CoinBoosterTest, TheOfferSaysTheBoostersLengthInWholeMinutes) {
    const struct {
        const char* answer;
        const char* text;
    } cases[] = {{R"({"parameters":"30,90"})", "BOOST YOUR EARNINGS\nFOR 1 MINUTES"},
                 {R"({"parameters":"30,59"})", "BOOST YOUR EARNINGS\nFOR 0 MINUTES"},
                 {On30And300, "BOOST YOUR EARNINGS\nFOR 5 MINUTES"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        Build(c.answer);
        Engine::RectTransform& rect = Testing::AddOnScene::Rect(engine.Scene(), "Description", nullptr);
        rect.gameObject().SetActive(false);
        auto& description = rect.gameObject().AddComponent<KR_PopUpDescription>();
        description._descriptionText = &rect.gameObject().AddComponent<Engine::Text>();
        // The text is read right after this, without a step, so it has to be written on
        // activation. By then the booster must already have its parameters, which is why Build
        // comes first.
        rect.gameObject().SetActive(true);
        EXPECT_EQ(description._descriptionText->GetText(), c.text);
        Engine::Destroy(&rect.gameObject());
        Engine::Destroy(&scene->logo->transform().Parent()->gameObject());
        Engine::Destroy(scene->boosterObject);
        engine.Step();
        scene.reset();
    }
}

// The logo outlives the booster here. A condition or action left on it would still belong to an
// object that is gone, so both counts must return to 0.
TEST_F(KR_CoinBoosterTest, ADestroyedBoosterTakesItsConditionAndActionOffTheLogo) {
    Build();
    ASSERT_EQ(scene->logo->OpenConditionCount(), 1u);
    Engine::Destroy(scene->boosterObject);
    engine.Step();
    EXPECT_EQ(scene->logo->OpenConditionCount(), 0u);
    EXPECT_EQ(scene->logo->OnClickCount(), 0u);
}

}  // namespace

namespace {

Testing::EngineHarness::Options WithDataFolder(const std::filesystem::path& folder) {
    Testing::EngineHarness::Options options;
    options.dataDir = folder;
    return options;
}

// The app-services SDK keeps what it would send in the data folder.
class KR_BoosterPopUpAnalyticsTest : public KR_CoinBoosterTest {
protected:
    KR_BoosterPopUpAnalyticsTest() : KR_CoinBoosterTest(WithDataFolder(folder.Path())) {}

    // Static because the base class is constructed before the members of this class, and its
    // constructor already needs the path. An ordinary member would be read before it exists.
    static Testing::TempDir folder;
};

Testing::TempDir KR_BoosterPopUpAnalyticsTest::folder;

// Reads the analytics log back line by line, each line being one JSON record, and looks for the
// click event among whatever else was reported.
TEST_F(KR_BoosterPopUpAnalyticsTest, AConfirmIsReportedWithTheExperimentsParameters) {
    Build();
    BuyBooster();
    std::ifstream in(Platform::AppServices::Analytics::LogFile());
    int clicks = 0;
    for (std::string line; std::getline(in, line);) {
        // With exceptions switched off, an unreadable line gives a discarded value that is not an
        // object. That check has to come first below, because value() throws on anything but an
        // object.
        const auto record = nlohmann::json::parse(line, nullptr, false);
        if (!record.is_object() || record.value("name", "") != "Booster_Clicked") continue;
        ++clicks;
        EXPECT_EQ(record["parameters"]["parameters"], "30,300");
    }
    // Without this count the test would also pass on an empty or missing log, as the check inside
    // the loop would never run.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
