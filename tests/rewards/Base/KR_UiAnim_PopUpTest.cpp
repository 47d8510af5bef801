/*
 * Checks the pop-up and shine animations by stepping the engine for set times and reading scale,
 * alpha, position and sweep count. The pop-up fixture builds a host with a panel under it and
 * starts closed. Opening sets the start values at once and then animates them; closing counts as
 * done only when its fade ends. The pop-up must run in real time, since it is also used while the
 * game clock stands still.
 */
#include "rewards/Base/Animations/KR_UiAnim_PopUp.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "rewards/Base/Animations/KR_UiAnim_Shine.h"
#include "tests/support/EngineHarness.h"

namespace {

using Kindral::Animations::KR_UiAnim_PopUp;
using Kindral::Animations::KR_UiAnim_Shine;

// The cast holds because the object is created with a RectTransform as its transform.
Engine::RectTransform& Rect(Engine::Scene& scene, const char* name, Engine::Transform* parent = nullptr) {
    return static_cast<Engine::RectTransform&>(scene.CreateObjectWith<Engine::RectTransform>(name, parent).transform());
}

class KR_UiAnim_PopUpTest : public ::testing::Test {
protected:
    KR_UiAnim_PopUpTest() {
        Engine::RectTransform& host = Rect(engine.Scene(), "Host");
        Engine::RectTransform& panel = Rect(engine.Scene(), "Panel", &host);
        group = &panel.gameObject().AddComponent<Engine::CanvasGroup>();
        pop = &host.gameObject().AddComponent<KR_UiAnim_PopUp>();
        pop->_panelCanvas = group;
        pop->_target = &panel;
        // Comes after the panel and its canvas group are assigned, since the closed state is
        // applied to them.
        pop->StartAs(false);
    }
    // The time scale is static and one test sets it to 0. Restoring it here also works after a
    // failed check, so later tests do not run with a stopped clock.
    ~KR_UiAnim_PopUpTest() override { Engine::Time::SetTimeScale(1.0f); }

    float Scale() const { return pop->_target->LocalScale().x; }

    Testing::EngineHarness engine;
    Engine::CanvasGroup* group = nullptr;
    KR_UiAnim_PopUp* pop = nullptr;
};

TEST_F(KR_UiAnim_PopUpTest, OpensFromItsStartSizeAndAlphaAndClosesAtTheEndOfItsFade) {
    pop->PlayClose();
    EXPECT_EQ(Engine::Tween::ActiveCount(), 0) << "closing a closed panel does nothing";
    pop->PlayOpen();
    EXPECT_TRUE(pop->IsOpen());
    EXPECT_FLOAT_EQ(Scale(), 0.75f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    pop->PlayOpen();
    // The first opening left two tweens running. A higher count would mean that the second one had
    // added its own.
    EXPECT_EQ(Engine::Tween::ActiveCount(), 2) << "opening an open panel does nothing";
    engine.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);

    pop->PlayClose();
    // The close fades for 0.25 s: at 0.2 s the panel is still open, at 0.3 s it is closed.
    engine.StepSeconds(0.2);
    EXPECT_TRUE(pop->IsOpen()) << "open until the close's fade ends";
    engine.StepSeconds(0.1);
    EXPECT_FALSE(pop->IsOpen());
}

TEST_F(KR_UiAnim_PopUpTest, ACloseAskedEveryFrameEndsWithTheFirstCloseAndCannotHideAPanelOpenedAgain) {
    pop->PlayOpen();
    engine.StepSeconds(0.3);
    int frames = 0;
    // The limit of 60 frames turns a close that never ends into a failed check instead of an
    // endless loop. If each call restarted the fade, the panel would stay open.
    while (pop->IsOpen() && frames < 60) {
        pop->PlayClose();
        engine.Step();
        ++frames;
    }
    EXPECT_FALSE(pop->IsOpen());
    // 0.25 s is 15 frames of 1/60 s, and one more is allowed.
    EXPECT_LE(frames, 16) << "the first close's fade of 0.25 s ends it";
    pop->PlayOpen();
    // Twice the length of the fade, so a close left over from the loop would have hidden the panel
    // by now.
    engine.StepSeconds(0.5);
    EXPECT_TRUE(pop->IsOpen()) << "the later closes were cancelled by the opening";
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

TEST_F(KR_UiAnim_PopUpTest, ItAnimatesWhileTheGameClockStandsStill) {
    Engine::Time::SetTimeScale(0.0f);
    pop->PlayOpen();
    engine.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f) << "the main menu and the pause screen stop the game clock";
    pop->PlayClose();
    engine.StepSeconds(0.3);
    EXPECT_FALSE(pop->IsOpen());
}

TEST(KR_UiAnim_Shine, SweepsFirstAfterOnePartThenEveryTwoPartsAndThePause) {
    Testing::EngineHarness engine;
    Engine::RectTransform& logo = Rect(engine.Scene(), "Logo");
    Engine::RectTransform& shine = Rect(engine.Scene(), "Shine", &logo);
    auto& anim = logo.gameObject().AddComponent<KR_UiAnim_Shine>();
    anim._shineRect = &shine;
    anim._shineCanvas = &shine.gameObject().AddComponent<Engine::CanvasGroup>();
    anim._popUpTransform = &logo;
    engine.Step();  // Start
    // One part is 0.33 s, so 0.30 s is just before the first sweep and 0.35 s just after it.
    engine.StepSeconds(0.30);
    EXPECT_EQ(anim.SweepCount(), 0);
    engine.StepSeconds(0.05);
    EXPECT_EQ(anim.SweepCount(), 1) << "0.33 s after the start";
    engine.StepSeconds(0.5);
    EXPECT_GT(shine.AnchoredPosition().x, 400.0f) << "the shine has swept across";
    // Brings the time to 0.85 + 1.56 = 2.41 s. The second sweep is due at 0.33 + 2.16 = 2.49 s, so
    // the count is still 1 here and becomes 2 at 2.51 s.
    engine.StepSeconds(2.16 - 0.55 - 0.05);
    EXPECT_EQ(anim.SweepCount(), 1);
    engine.StepSeconds(0.1);
    EXPECT_EQ(anim.SweepCount(), 2) << "then one every 2.16 s";
    EXPECT_LT(shine.AnchoredPosition().x, 250.0f) << "each sweep starts again from the left";
}

}  // namespace
