/*
 * Drives the ad-loading popup on the engine's scripted time through its countdown, its wait for an
 * ad to load, and its endings by show, failure, time-out or resume. The fixture's Show helper
 * hands one fake unit to the popup and records the two answers in shown and failed, so a test can
 * tell which answer came and how often. Tests move the popup on by changing the unit's status,
 * stepping the engine, or sending the application-resume signal. The engine's time scale is shared
 * state that the popup changes, so the tests check that it comes back after the popup goes.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "kit/AdNetworksManager/AdUnits/IAdUnit.h"
#include "kit/AdNetworksManager/AdsLoadingPopup/LoadingScreenPopup.h"
#include "kit/AdNetworksManager/AdsServices/AdsCounter.h"
#include "tests/kit/support/KitState.h"
#include "tests/support/EngineHarness.h"

namespace {

using OvKit::AdNetworks::AdStatus;
using OvKit::AdNetworks::LoadingScreenPopup;
using OvKit::AdNetworks::LoadingScreenPopupSettings;

// Starts in LOADING, so a show waits until a test writes LOADED into status. The field is public
// because the popup polls Status() while the engine steps, and a test has to change the answer
// between steps.
class FakeUnit final : public OvKit::AdNetworks::IAdUnit {
public:
    OvKit::AdNetworks::AdsCounter& CounterShow() override { return counter; }
    std::string Identifier() const override { return "inter-1"; }
    void Initialize() override {}
    void Dispose() override {}
    AdStatus Status() const override { return status; }

    AdStatus status = AdStatus::LOADING;
    OvKit::AdNetworks::AdsCounter counter{"inter-1", "show"};
};

// Writes the numbers straight into _value, so a test's timings depend on no configuration source.
LoadingScreenPopupSettings Timings(float timeToShow, int startingCount) {
    LoadingScreenPopupSettings t;
    t.timeToShow._value = timeToShow;
    t.startingCount._value = startingCount;
    return t;
}

class LoadingScreenPopupTest : public ::testing::Test {
protected:
    // The scene has to be loaded before Find, which gives the tests the popup they share.
    // isTimeStop is set here because the expectations of a time scale of 0 while the popup is up
    // rely on it.
    LoadingScreenPopupTest() {
        engine.Runtime().Scenes().Register("Empty", [](Engine::Scene&) {});
        engine.Runtime().Scenes().LoadScene("Empty");
        LoadingScreenPopupSettings::i().isTimeStop = true;
        popup = LoadingScreenPopup::Find();
    }
    // The time scale is static and outlives the fixture. A test that ends with the clock at 0, as
    // the last one here does, would otherwise leave it stopped for the next test.
    ~LoadingScreenPopupTest() override { Engine::Time::SetTimeScale(1.0f); }

    void Show(LoadingScreenPopupSettings* timings) {
        // The black panel is read inside the callback because its state at that very moment is
        // what counts; reading it after the step could miss a panel raised too late.
        popup->Show(&unit, [this] { shown.push_back(popup->PanelBlack()->ActiveSelf()); }, [this] { ++failed; }, timings);
    }
    void Resume() { engine.Runtime().SendApplicationPause(false); }
    bool Up() const { return popup->State(); }

    Testing::EngineHarness engine;
    Testing::KitState kit;
    LoadingScreenPopup* popup = nullptr;
    FakeUnit unit;
    // For each onShow: whether the black screen was up when it ran.
    std::vector<bool> shown;
    int failed = 0;
};

// Three seconds from a starting count of 2 give three numbers, 2, 1 and 0, of one second apiece.
// They advance although the time scale is 0, which shows that the countdown does not run on the
// game clock.
TEST_F(LoadingScreenPopupTest, CountdownRunsInUnscaledTimeWhileTheGameClockIsStopped) {
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->Panel(), nullptr) << "made from its template";
    LoadingScreenPopupSettings timings = Timings(3.0f, 2);
    Show(&timings);
    EXPECT_TRUE(Up());
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    const double gameStart = Engine::Time::GameTime();
    const char* expected[] = {"2", "1", "0"};
    for (const char* text : expected) {
        // Reads the text in the middle of its second, at 0.5, 1.5 and 2.5 s, so a frame more or
        // less at a change of number cannot alter the result.
        engine.StepSeconds(0.5);
        EXPECT_EQ(popup->CountdownText(), text);
        engine.StepSeconds(0.5);
    }
    EXPECT_EQ(Engine::Time::GameTime(), gameStart) << "the game clock stood still";
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(failed, 0);

    unit.status = AdStatus::LOADED;
    // The countdown has just ended at 3.0 s and the wait for a loaded ad is open, so a few frames
    // are enough for the popup to notice the new status. It stays up after onShow until the resume
    // hides it.
    engine.StepFrames(3);
    EXPECT_EQ(shown, std::vector<bool>{true}) << "onShow once, with the black screen up";
    EXPECT_EQ(failed, 0);
    Resume();  // the ad hands control back
    EXPECT_FALSE(Up());
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_EQ(failed, 0);
}

TEST_F(LoadingScreenPopupTest, NoLoadedAdWithinFourSecondsAfterTheCountdownFails) {
    // Without timings there is no countdown and the four-second wait starts at once. After 3.9 s
    // it is still open; after 4.1 s it has failed, while the popup's own end at 4.2 s is yet to
    // come.
    Show(nullptr);
    engine.StepSeconds(3.9);
    EXPECT_EQ(failed, 0);
    engine.StepSeconds(0.2);
    EXPECT_EQ(failed, 1);
    EXPECT_TRUE(Up()) << "the popup stays up until its own time-out";
    unit.status = AdStatus::LOADED;
    engine.StepSeconds(1.0);
    EXPECT_TRUE(shown.empty()) << "too late";
    EXPECT_FALSE(Up()) << "hidden max(3, 4) + 0.2 s after it appeared";
    EXPECT_EQ(failed, 1) << "the time-out answers nobody twice";
}

// The ad is loaded before the show, so nothing but a countdown could hold onShow back for longer
// than eight frames.
TEST_F(LoadingScreenPopupTest, WithoutTimingsTheWaitBeginsAtOnce) {
    unit.status = AdStatus::LOADED;
    Show(nullptr);
    engine.StepFrames(8);
    EXPECT_EQ(shown.size(), 1u);
}

// The popup hides itself max(timeToShow, 4) + 0.2 s after it appeared; a caller still waiting
// for its ad then hears of the failure.
TEST_F(LoadingScreenPopupTest, PopupHidesItselfAndAnswersAWaitingCaller) {
    // A timeToShow of 2 gives max(2, 4) + 0.2 = 4.2 s, and 6 gives 6.2 s. In both rows the popup
    // goes before countdown plus four seconds of waiting (6 s and 10 s) have passed, so the
    // failure comes from the hiding and not from the wait.
    struct Case {
        float timeToShow;
        double hidesAfter;
    } cases[] = {{2.0f, 4.2}, {6.0f, 6.2}};
    for (const auto& c : cases) {
        // Both rows use the same popup, so the second also shows that a timed-out popup can be
        // shown again.
        failed = 0;
        LoadingScreenPopupSettings timings = Timings(c.timeToShow, 1);
        Show(&timings);
        engine.StepSeconds(c.hidesAfter - 0.1);
        EXPECT_TRUE(Up()) << c.timeToShow;
        EXPECT_EQ(failed, 0) << c.timeToShow;
        engine.StepSeconds(0.2);
        EXPECT_FALSE(Up()) << c.timeToShow;
        EXPECT_EQ(failed, 1) << c.timeToShow;
        EXPECT_EQ(Engine::Time::TimeScale(), 1.0f) << c.timeToShow;
    }
    EXPECT_TRUE(shown.empty());
}

// The refused call answers through its own failure callback before Show returns, hence the check
// without a step. The first call keeps its callbacks: after its one-second countdown it shows once
// and never fails.
TEST_F(LoadingScreenPopupTest, SecondShowWhileUpFailsAtOnceAndLeavesTheFirst) {
    LoadingScreenPopupSettings timings = Timings(1.0f, 1);
    Show(&timings);
    int secondFailed = 0;
    popup->Show(&unit, [] { FAIL() << "the second show never shows"; }, [&] { ++secondFailed; }, &timings);
    EXPECT_EQ(secondFailed, 1);
    unit.status = AdStatus::LOADED;
    engine.StepSeconds(1.2);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(failed, 0);
}

// The resume comes one second into a three-second countdown. The five further seconds run past
// both the countdown and the popup's time-out at 4.2 s, so a leftover timer would show up as a
// second answer.
TEST_F(LoadingScreenPopupTest, ResumeHidesThePopupAndAnswersTheWaitingCallerOnce) {
    LoadingScreenPopupSettings timings = Timings(3.0f, 2);
    Show(&timings);
    engine.StepSeconds(1.0);
    Resume();
    EXPECT_FALSE(Up());
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
    unit.status = AdStatus::LOADED;
    engine.StepSeconds(5.0);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(failed, 1);
}

// The first resume finds no popup and must not touch the scale. The second ends a popup that was
// shown while the scale was already 0, so it has to put back that 0; a fixed 1 would start a clock
// that something else had stopped.
TEST_F(LoadingScreenPopupTest, ResumeWithoutAPopupLeavesTheGamesClockAlone) {
    Engine::Time::SetTimeScale(0.0f);  // the main menu holds the clock
    Resume();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f);
    LoadingScreenPopupSettings timings = Timings(0.2f, 0);
    Show(&timings);
    Resume();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.0f) << "the scale found at the show comes back";
}

}  // namespace
