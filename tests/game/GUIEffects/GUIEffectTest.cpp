/*
 * Plays the one-shot interface effects alone, in an element's spawn list and under a canvas that
 * shows or hides a whole panel. An effect's routine is started on a component, the harness is
 * stepped, and the test reads position, scale or alpha along with isExecuting and isFinished.
 * Effects take their resting state from the element as it is when they are added, so that state is
 * set first. Most tests also step one frame before starting a routine, which lets the components
 * do their first-frame work. An element runs its effects in list order, and a canvas works through
 * the elements below it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/Scripts/GUIEffects/ElasticSpawnFromSide.h"
#include "game/Scripts/GUIEffects/Enlarge.h"
#include "game/Scripts/GUIEffects/FadeIn.h"
#include "game/Scripts/GUIEffects/FadeOut.h"
#include "game/Scripts/GUIEffects/GUICanvas.h"
#include "game/Scripts/GUIEffects/GUIElement.h"
#include "game/Scripts/GUIEffects/MoveOffScreen.h"
#include "game/Scripts/GUIEffects/Pulsate.h"
#include "game/Scripts/GUIEffects/SpawnFromSide.h"
#include "tests/game/GUIEffects/EffectTestSupport.h"
#include "tests/support/EngineHarness.h"

namespace {

using namespace Ricolith;
using Engine::RectTransform;
using Engine::Vector2;
using Testing::AlphaOf;
using Testing::Board;
using Testing::Element;
using Testing::EngineHarness;

// Expected alphas for one clock speed. At normal speed 6 frames are 0.1 s, so 2 alpha a second
// gives 0.2, and 12 frames give 0.4; with the clock stopped the fade stays at 0 but still counts
// as executing.
struct FadeCase {
    float timeScale;
    float alphaAfter6Frames;
    float alphaAfter12Frames;
    bool executingAfter12Frames;
};

TEST(FadeIn, ReachesItsCreationAlphaInGameTimeAndStandsStillWithTheClockStopped) {
    // Created at alpha 0.8 with 2 alpha a second: 0.8 after 0.4 s of game time.
    for (const FadeCase c : {FadeCase{1.0f, 0.2f, 0.4f, true}, FadeCase{0.0f, 0.0f, 0.0f, true}}) {
        EngineHarness h;
        RectTransform& e = Element(h.Scene(), Board(h.Scene()), "Label");
        // Set before the effect is added, since the alpha found at creation becomes the one the
        // fade ends at.
        e.gameObject().GetComponent<Engine::CanvasRenderer>()->SetAlpha(0.8f);
        auto& fade = e.gameObject().AddComponent<FadeIn>();
        fade.animationVelocity = 2.0f;
        h.Step();
        EXPECT_FLOAT_EQ(AlphaOf(e), 0.0f) << "first frame resets";
        Engine::Time::SetTimeScale(c.timeScale);
        // The routine runs up to its first wait inside this call, so it is executing before
        // another frame passes.
        fade.StartRoutine(fade.startEffect());
        EXPECT_TRUE(fade.isExecuting());
        h.StepFrames(6);
        EXPECT_NEAR(AlphaOf(e), c.alphaAfter6Frames, 1e-4f) << "time scale " << c.timeScale;
        h.StepFrames(6);
        EXPECT_NEAR(AlphaOf(e), c.alphaAfter12Frames, 1e-4f);
        if (c.timeScale > 0.0f) {
            // 24 frames in all, exactly the 0.4 s that 0.8 needs at 2 a second.
            h.StepFrames(12);
            EXPECT_NEAR(AlphaOf(e), 0.8f, 1e-5f);
            EXPECT_FALSE(fade.isExecuting());
        } else {
            EXPECT_TRUE(fade.isExecuting());
        }
    }
}

TEST(FadeIn, DisablingStopsItAndTheElementResetsItsEffects) {
    EngineHarness h;
    RectTransform& e = Element(h.Scene(), Board(h.Scene()), "Label");
    auto& fade = e.gameObject().AddComponent<FadeIn>();
    fade.animationVelocity = 1.0f;
    auto& element = e.gameObject().AddComponent<GUIElement>();
    element.spawnEffects = {&fade};
    h.Step();
    element.StartRoutine(element.spawn());
    h.StepFrames(20);
    ASSERT_GT(AlphaOf(e), 0.1f);
    // Stopping the routine alone would leave the alpha part of the way up. The reset takes it back
    // to 0, the state from which a later spawn can start again.
    e.gameObject().SetActive(false);
    EXPECT_FALSE(fade.isExecuting());
    EXPECT_FALSE(fade.isFinished());
    EXPECT_FLOAT_EQ(AlphaOf(e), 0.0f);
}

// The frame in which each effect first executes, and whether the second waited for the first.
TEST(GUIElement, SpawnListOverlapsOneFrameEffectsButWaitsForTheElasticMotion) {
    {
        EngineHarness h;
        RectTransform& board = Board(h.Scene());
        RectTransform& e = Element(h.Scene(), board, "Title");
        auto& slide = e.gameObject().AddComponent<SpawnFromSide>();
        slide.canvasParentRect = &board;
        // Slow on purpose: ten frames cover about 33 units, so the slide is still running when the
        // loop ends.
        slide.animationVelocity = 200.0f;
        auto& fade = e.gameObject().AddComponent<FadeIn>();
        auto& element = e.gameObject().AddComponent<GUIElement>();
        element.spawnEffects = {&slide, &fade};
        h.Step();
        element.StartRoutine(element.spawn());
        // -1 stands for not seen yet, so only the first executing frame of each effect is kept.
        std::int64_t slideFrame = -1, fadeFrame = -1;
        for (int i = 0; i < 10; ++i) {
            h.Step();
            if (slideFrame < 0 && slide.isExecuting()) slideFrame = Engine::Time::FrameCount();
            if (fadeFrame < 0 && fade.isExecuting()) fadeFrame = Engine::Time::FrameCount();
        }
        ASSERT_GE(slideFrame, 0);
        EXPECT_EQ(fadeFrame, slideFrame + 1);
        EXPECT_TRUE(slide.isExecuting()) << "the slide is still under way";
    }
    {
        EngineHarness h;
        RectTransform& e = Element(h.Scene(), Board(h.Scene()), "Title");
        auto& elastic = e.gameObject().AddComponent<ElasticSpawnFromSide>();
        elastic.startPoint = {-800.0f, 0.0f};
        elastic.pointToReachWhenResistanceEqualPower = {100.0f, 0.0f, 0.0f};
        elastic.elasticPower = 100.0f;
        elastic.finalPosition = {0.0f, 0.0f};
        elastic.returningPower = 2000.0f;
        auto& fade = e.gameObject().AddComponent<FadeIn>();
        auto& element = e.gameObject().AddComponent<GUIElement>();
        element.spawnEffects = {&elastic, &fade};
        h.Step();
        element.StartRoutine(element.spawn());
        h.Step();
        EXPECT_EQ(e.AnchoredPosition(), (Vector2{-800.0f, 0.0f})) << "placed at its start point";
        float farthest = -800.0f;
        int frames = 0;
        // The limit of 600 frames makes a fade that never starts fail the assertion below instead
        // of hanging the test.
        while (!fade.isExecuting() && frames < 600) {
            h.Step();
            ++frames;
            farthest = std::max(farthest, e.AnchoredPosition().x);
            // As long as the fade is waiting, the motion must not have arrived. Together with the
            // check after the loop, this ties the start of the fade to the frame in which the
            // final position is reached.
            if (!fade.isExecuting()) {
                EXPECT_NE(e.AnchoredPosition(), elastic.finalPosition) << "frame " << frames;
            }
        }
        ASSERT_TRUE(fade.isExecuting());
        EXPECT_EQ(e.AnchoredPosition(), elastic.finalPosition);
        EXPECT_GT(frames, 10) << "the fade waited for the whole motion";
        // The resistance stops the element short of the x of 100 given as the point where it would
        // equal the power.
        EXPECT_LT(farthest, 100.0f);
    }
}

TEST(SpawnFromSide, EntersFromTheLeftOvershootsByItsOffsetAndSettles) {
    EngineHarness h;
    RectTransform& board = Board(h.Scene());
    RectTransform& e = Element(h.Scene(), board, "Panel", {200.0f, 100.0f});
    e.SetAnchoredPosition({0.0f, 100.0f});
    auto& slide = e.gameObject().AddComponent<SpawnFromSide>();
    slide.side = SpawnFromSide::Side::left;
    slide.canvasParentRect = &board;
    slide.maxReachOffset = 40.0f;
    slide.animationVelocity = 3000.0f;
    slide.afterMaxPointReachedAnimationVelocity = 600.0f;
    h.Step();
    slide.Initialize();
    slide.StartRoutine(slide.startEffect());
    // Just outside the left edge: half the board plus half the panel, 540 + 100 = 640. The
    // position is read before any step, so starting the effect has to place the element at once; y
    // is left alone.
    EXPECT_FLOAT_EQ(e.AnchoredPosition().x, -640.0f);
    EXPECT_FLOAT_EQ(e.AnchoredPosition().y, 100.0f);
    float farthest = -640.0f;
    h.StepUntil(300, [&] {
        farthest = std::max(farthest, e.AnchoredPosition().x);
        return slide.isFinished();
    }, "slide settles");
    // At 3000 units a second a frame moves 50 units, from -640 to 10 after 13 frames and then to
    // 60. Reading exactly 40 shows that the step is cut off at the overshoot point.
    EXPECT_FLOAT_EQ(farthest, 40.0f);
    EXPECT_EQ(e.AnchoredPosition(), (Vector2{0.0f, 100.0f}));
    EXPECT_FALSE(slide.isExecuting());
}

TEST(MoveOffScreen, LeavesPastEachSideOfItsCanvasAndResetPutsItBack) {
    // Half the board plus half the panel along the axis of travel: 960 + 50 = 1010 up or down, 540
    // + 100 = 640 sideways. The other coordinate keeps its starting value.
    const struct {
        MoveOffScreen::Side side;
        Vector2 target;
    } cases[] = {{MoveOffScreen::Side::top, {50.0f, 1010.0f}},
                 {MoveOffScreen::Side::bottom, {50.0f, -1010.0f}},
                 {MoveOffScreen::Side::left, {-640.0f, 60.0f}},
                 {MoveOffScreen::Side::right, {640.0f, 60.0f}}};
    for (const auto& c : cases) {
        EngineHarness h;
        RectTransform& board = Board(h.Scene());
        RectTransform& e = Element(h.Scene(), board, "Panel", {200.0f, 100.0f});
        e.SetAnchoredPosition({50.0f, 60.0f});
        auto& move = e.gameObject().AddComponent<MoveOffScreen>();
        move.side = c.side;
        move.canvasParentRect = &board;
        move.animationVelocity = 5000.0f;
        h.Step();
        move.StartRoutine(move.startEffect());
        h.StepUntil(120, [&] { return move.isFinished(); }, "leaves");
        EXPECT_EQ(e.AnchoredPosition(), c.target) << static_cast<int>(c.side);
        // Besides restoring the position, the reset clears the finished flag, so the effect can be
        // played again.
        move.reset();
        EXPECT_EQ(e.AnchoredPosition(), (Vector2{50.0f, 60.0f}));
        EXPECT_FALSE(move.isFinished());
    }
}

TEST(Enlarge, GrowsFromNothingPastItsScaleAndSettlesWhilePulsateNeverStops) {
    EngineHarness h;
    RectTransform& board = Board(h.Scene());
    RectTransform& a = Element(h.Scene(), board, "Grow");
    RectTransform& b = Element(h.Scene(), board, "Pulse");
    auto& grow = a.gameObject().AddComponent<Enlarge>();
    grow.maxDilatationOffset = 0.2f;
    grow.enlargmentVelocity = 2.0f;
    auto& pulse = b.gameObject().AddComponent<Pulsate>();
    pulse.maxDilatationOffset = 0.2f;
    pulse.enlargmentVelocity = 2.0f;
    EXPECT_FLOAT_EQ(a.LocalScale().x, 0.0f) << "enabling hides it";
    // A pulse counts as finished before it is started and no longer does once it runs. It has no
    // end of its own, so the flag cannot be used to wait for a pulse to complete.
    EXPECT_TRUE(pulse.isFinished());
    h.Step();
    grow.StartRoutine(grow.startEffect());
    pulse.StartRoutine(pulse.startEffect());
    float peak = 0.0f;
    int returnsToOne = 0;
    bool wasAbove = false;
    for (int i = 0; i < 180; ++i) {
        h.Step();
        peak = std::max(peak, a.LocalScale().x);
        const bool above = b.LocalScale().x > 1.0f;
        // Counts falls back to exactly 1 from above. Two or more show that the pulse starts over,
        // and the exact comparison needs the effect to land on 1 and not merely pass it.
        if (wasAbove && b.LocalScale().x == 1.0f) ++returnsToOne;
        wasAbove = above;
    }
    EXPECT_FLOAT_EQ(peak, 1.2f);
    EXPECT_FLOAT_EQ(a.LocalScale().x, 1.0f);
    EXPECT_TRUE(grow.isFinished());
    EXPECT_FALSE(grow.isExecuting());
    EXPECT_TRUE(pulse.isExecuting());
    EXPECT_FALSE(pulse.isFinished());
    EXPECT_GE(returnsToOne, 2);
}

TEST(GUICanvas, DeactivatingHidesElementsWithoutEffectsAtOnceAndSwitchesOffAfterItsWait) {
    EngineHarness h;
    RectTransform& board = Board(h.Scene());
    Engine::GameObject& panel = h.Scene().CreateObjectWith<RectTransform>("Panel", &board);
    auto& panelRect = static_cast<RectTransform&>(panel.transform());
    RectTransform& plain = Element(h.Scene(), panelRect, "Plain");
    plain.gameObject().AddComponent<GUIElement>();
    RectTransform& fading = Element(h.Scene(), panelRect, "Fading");
    auto& fadeOut = fading.gameObject().AddComponent<FadeOut>();
    fadeOut.animationVelocity = 1.0f;
    fading.gameObject().AddComponent<GUIElement>().disappearEffects = {&fadeOut};
    auto& button = Element(h.Scene(), panelRect, "Button").gameObject().AddComponent<Engine::Button>();
    auto& canvas = panel.AddComponent<GUICanvas>();
    canvas.secondsToWaitBeforeDeactivating = 1.0f;
    // The canvas collects its elements while it is being added, so they have to exist by then. The
    // button carries no GUIElement and is not counted, yet the canvas still switches it off below.
    ASSERT_EQ(canvas.guiElements.size(), 2u);
    h.Step();

    // The checks that follow come before any step: what has no effect to play disappears in this
    // call, and the button is blocked while the rest fades.
    canvas.StartRoutine(canvas.deactivateCanvas());
    EXPECT_FLOAT_EQ(AlphaOf(plain), 0.0f);
    EXPECT_FALSE(button.Interactable());
    h.StepFrames(54);
    EXPECT_TRUE(panel.ActiveSelf()) << "0.9 s";
    // At 1 alpha a second about 0.1 is left after 0.9 s, so the fade is either running or nearly
    // through.
    EXPECT_TRUE(fadeOut.isExecuting() || AlphaOf(fading) < 0.2f);
    // 62 frames are 1.03 s.
    h.StepFrames(8);
    EXPECT_FALSE(panel.ActiveSelf()) << "past 1 s";

    canvas.activateCanvas();
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_TRUE(button.Interactable());
    EXPECT_FALSE(canvas.isDeactivating);
    EXPECT_FALSE(fadeOut.isExecuting());
    EXPECT_FLOAT_EQ(AlphaOf(fading), 1.0f) << "the element's reset on disable restored it";
}

// A screen template is built switched off and shown later: the canvas finds its elements and
// plays them although they are switched on in the same pass as the canvas.
TEST(GUICanvas, ShownFromAnInactiveTemplateSpawnsEveryElement) {
    EngineHarness h;
    RectTransform& board = Board(h.Scene());
    // Switched off before anything is added below it, so no component here is enabled until the
    // board is shown.
    board.gameObject().SetActive(false);
    RectTransform& e = Element(h.Scene(), board, "Title");
    auto& fade = e.gameObject().AddComponent<FadeIn>();
    fade.animationVelocity = 10.0f;
    e.gameObject().AddComponent<GUIElement>().spawnEffects = {&fade};
    RectTransform& hidden = Element(h.Scene(), board, "Hidden");
    hidden.gameObject().AddComponent<GUIElement>();
    // Switched off in its own right, unlike the title, which is only inactive through its parent.
    // Showing the board leaves it hidden, so the canvas must not count it.
    hidden.gameObject().SetActive(false);
    auto& canvas = board.gameObject().AddComponent<GUICanvas>();
    board.gameObject().SetActive(true);
    ASSERT_EQ(canvas.guiElements.size(), 1u);
    // The fade needs 0.1 s, or 6 frames; the others leave room for the canvas to start it.
    h.StepFrames(12);
    EXPECT_FLOAT_EQ(AlphaOf(e), 1.0f);
    EXPECT_FALSE(fade.isExecuting());
}

}  // namespace
