/*
 * Drives the logo button, its time text and its pulse by stepping an engine harness by frames or
 * seconds, then reads back what they show. The fixture keeps an engine and an optional scene; a
 * test calls Build first, because the scene is empty until then. The button tests bind Subscriber
 * objects as conditions and click actions, so that call counts show which ones were asked or run.
 * The pulse test at the end needs no logo button and wires its few objects by hand.
 */
#include "rewards/Logo/KR_LogoButton.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/ui/Image.h"
#include "rewards/Logo/Animations/KR_LogoAnimations.h"
#include "rewards/Logo/Animations/KR_UI_LogoText.h"
#include "rewards/Logo/KR_LogoPlacer.h"
#include "tests/rewards/support/AddOnScene.h"
#include "tests/support/EngineHarness.h"

namespace {

using Kindral::KRLogo::KR_LogoButton;
using Kindral::KRLogo::KR_UI_LogoText;

// Conditions and actions with identity, counting their calls.
struct Subscriber {
    bool answer = true;
    int asked = 0;
    int clicked = 0;
    bool Condition() {
        ++asked;
        return answer;
    }
    void Click() { ++clicked; }
    // Binding a member function to this gives the delegate an identity: two separate calls on the
    // same Subscriber count as the same condition. The tests rely on it to subscribe twice and to
    // unsubscribe with a freshly made delegate.
    KR_LogoButton::Condition AsCondition() { return KR_LogoButton::Condition::Bind<&Subscriber::Condition>(this); }
    Engine::Action AsAction() { return Engine::Action::Bind<&Subscriber::Click>(this); }
};

class KR_LogoButtonTest : public ::testing::Test {
protected:
    // Leaves a logo without a booster that has already run one frame in the wanted state. The
    // returned reference points into the engine's scene, so it is valid only while those objects
    // live.
    KR_LogoButton& Build(bool openByDefault) {
        Testing::AddOnScene::Options options;
        options.withBooster = false;
        scene.emplace(engine.Scene(), options);
        // The scene's logo is set up closed; a second one set up with the default wanted.
        scene->logo->_openByDefault = openByDefault;
        // The scene's constructor has already switched the objects on, so changing the field alone
        // would come too late for the opener; StartAs brings it to the same state.
        scene->opener->StartAs(openByDefault);
        engine.Step();
        return *scene->logo;
    }

    Testing::EngineHarness engine;
    std::optional<Testing::AddOnScene> scene;
};

TEST_F(KR_LogoButtonTest, WithoutConditionsItFollowsItsDefault) {
    for (bool open : {false, true}) {
        SCOPED_TRACE(open);
        KR_LogoButton& logo = Build(open);
        engine.StepSeconds(1.0);
        EXPECT_EQ(logo.IsShown(), open);
        // The logo's parent is the canvas, which also holds the offer. The booster object stands
        // outside the canvas and needs its own Destroy. Resetting the optional frees only the
        // struct with its pointers, so without these two calls the second round would find the
        // first round's objects still in the scene.
        Engine::Destroy(&logo.transform().Parent()->gameObject());
        Engine::Destroy(scene->boosterObject);
        engine.Step();
        scene.reset();
    }
}

TEST_F(KR_LogoButtonTest, ConditionsAreHeldOnceAskedInOrderAndTheFirstFalseOneEndsTheQuestion) {
    KR_LogoButton& logo = Build(true);
    Subscriber first, second;
    logo.SubscribeOpenCondition(first.AsCondition());
    logo.SubscribeOpenCondition(first.AsCondition());
    logo.SubscribeOpenCondition(second.AsCondition());
    EXPECT_EQ(logo.OpenConditionCount(), 2u) << "a condition subscribed twice is held once";
    EXPECT_TRUE(logo.WantsToOpen());
    // No frame has run since the subscriptions, so the single WantsToOpen call accounts for the
    // whole count, and the repeated subscription did not add a second question.
    EXPECT_EQ(first.asked, 1);
    EXPECT_EQ(second.asked, 1);

    first.answer = false;
    EXPECT_FALSE(logo.WantsToOpen());
    EXPECT_EQ(second.asked, 1) << "the second is not asked after a false first";
    engine.StepSeconds(0.5);
    EXPECT_FALSE(logo.IsShown()) << "closed at the end of its close animation";

    // The first condition still answers false here. The logo can open again only because that
    // condition is gone and the remaining one answers true.
    logo.UnsubscribeOpenCondition(first.AsCondition());
    EXPECT_EQ(logo.OpenConditionCount(), 1u) << "one removal takes it away";
    engine.StepSeconds(0.1);
    EXPECT_TRUE(logo.IsShown());
}

TEST_F(KR_LogoButtonTest, ATapRunsTheClickActionsInOrderAndNothingWithoutThem) {
    KR_LogoButton& logo = Build(true);
    engine.Step();
    scene->button->Press();  // no action: nothing happens
    Subscriber a, b;
    std::vector<char> order;
    logo.SubscribeOnClick(a.AsAction());
    logo.SubscribeOnClick(Engine::Action([&] { order.push_back('x'); }));
    // The same bound action again: the press below must raise a.clicked to 1, not 2, and one
    // removal must then be enough to keep it at 1.
    logo.SubscribeOnClick(a.AsAction());
    scene->button->Press();
    EXPECT_EQ(a.clicked, 1);
    EXPECT_EQ(order.size(), 1u);
    logo.UnsubscribeOnClick(a.AsAction());
    logo.SubscribeOnClick(b.AsAction());
    scene->button->Press();
    EXPECT_EQ(a.clicked, 1);
    EXPECT_EQ(b.clicked, 1);
}

TEST_F(KR_LogoButtonTest, APlacerPinsTheMainViewTwentyUnitsBelowItsAnchor) {
    KR_LogoButton& logo = Build(true);
    Engine::RectTransform& anchor = Testing::AddOnScene::Rect(engine.Scene(), "Anchor", nullptr);
    anchor.SetPosition({100.0f, 300.0f, 0.0f});
    // The placer sits on the anchor and also uses it as its position. The step gives it a frame to
    // act: y 300 minus 20 gives 280, x and z are taken over unchanged.
    anchor.gameObject().AddComponent<Kindral::KRLogo::KR_LogoPlacer>()._position = &anchor;
    engine.Step();
    const Engine::Vector3 at = logo.MainViewPosition();
    EXPECT_FLOAT_EQ(at.x, 100.0f);
    EXPECT_FLOAT_EQ(at.y, 280.0f);
    EXPECT_FLOAT_EQ(at.z, 0.0f);
    // With true the anchor also becomes the parent. The offset is neither lost nor applied twice,
    // so y is still 280.
    logo.PlaceAt(&anchor, true);
    EXPECT_EQ(logo._mainView->Parent(), &anchor);
    EXPECT_FLOAT_EQ(logo.MainViewPosition().y, 280.0f) << "the world position stays";
}

TEST(KR_UI_LogoText, ShowsMinutesAndSecondsWithAtLeastTwoDigitsEach) {
    // Fractions are cut off, not rounded: 65.9 becomes 65 seconds, 1 minute and 5. Minutes never
    // roll over into hours, so 6000 / 60 shows as 100. Negative and NaN input both give zero.
    const struct {
        float seconds;
        const char* shown;
    } cases[] = {{-3.0f, "00:00"}, {0.0f, "00:00"}, {9.99f, "00:09"}, {65.9f, "01:05"},
                 {300.0f, "05:00"}, {6000.0f, "100:00"}, {std::numeric_limits<float>::quiet_NaN(), "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(KR_UI_LogoText::FormatTime(c.seconds), c.shown) << c.seconds;
}

TEST_F(KR_LogoButtonTest, ABlinkStartsOnceHowEverOftenItIsAskedAndStopsBackAtFullAlpha) {
    Build(true);
    KR_UI_LogoText& text = *scene->logoText;
    text.StopBlink();
    EXPECT_FALSE(text.IsBlinkAnimationRunning()) << "stopping no blink changes nothing";
    // Asks for the blink on every frame, as a caller that only knows its current state would. An
    // alpha below 1 afterwards shows that the repeated calls did not keep restarting the fade.
    for (int frame = 0; frame < 30; ++frame) {
        text.StartBlink();
        engine.Step();
    }
    EXPECT_TRUE(text.IsBlinkAnimationRunning());
    EXPECT_EQ(Engine::Tween::ActiveCount(), 1) << "one endless fade";
    EXPECT_LT(text._canvas->Alpha(), 1.0f);
    text.StopBlink();
    engine.Step();
    EXPECT_EQ(text._canvas->Alpha(), 1.0f);
    EXPECT_EQ(Engine::Tween::ActiveCount(), 0);
}

}  // namespace

namespace {

using Kindral::KRLogo::KR_LogoAnimations;

TEST(KR_LogoAnimations, APulseWithBothExplosionsStepsThroughEverySpriteAndEndsReset) {
    Testing::EngineHarness engine;
    Engine::RectTransform& logo = Testing::AddOnScene::Rect(engine.Scene(), "Logo", nullptr);
    // Kept inactive while the component's fields are filled in, so that its start-up reset already
    // finds the circle image and the explosion canvas.
    logo.gameObject().SetActive(false);
    auto& pulse = logo.gameObject().AddComponent<KR_LogoAnimations>();
    pulse._target = &logo;
    Engine::RectTransform& circle = Testing::AddOnScene::Rect(engine.Scene(), "Circle", &logo);
    pulse._circleLineAnimImage = &circle.gameObject().AddComponent<Engine::Image>();
    for (int size : {8, 16, 32}) pulse._circleLineSprites.push_back(Engine::ProceduralSprites::Circle(size));
    Engine::RectTransform& glow = Testing::AddOnScene::Rect(engine.Scene(), "Glow", &logo);
    pulse._explosionCanvas = &glow.gameObject().AddComponent<Engine::CanvasGroup>();
    logo.gameObject().SetActive(true);
    EXPECT_FALSE(circle.gameObject().ActiveSelf()) << "reset when created";

    // Both explosions are requested before the bounce, which then plays them as part of its pulse.
    pulse.TriggerMediumExplosion();
    pulse.TriggerBigExplosion();
    pulse.PlayBounce();
    pulse.PlayBounce();  // ignored while a pulse plays
    EXPECT_TRUE(pulse.IsPlayingPulse());
    engine.StepSeconds(0.1);
    EXPECT_LT(logo.LocalScale().x, 0.9f) << "phase one shrinks the logo";
    EXPECT_FALSE(circle.gameObject().ActiveSelf());
    engine.StepSeconds(0.1);
    EXPECT_TRUE(circle.gameObject().ActiveSelf()) << "with a big explosion phase two waits only its 90 ms";
    EXPECT_EQ(pulse._circleLineAnimImage->Sprite(), pulse._circleLineSprites[0]);
    // 420 ms over three sprites is 140 ms each. The circle appeared between 0.1 and 0.2 s, so at
    // 0.4 s the second sprite is due, and the last one ends by about 0.62 s, before the final
    // checks at 0.7 s.
    engine.StepSeconds(0.2);
    EXPECT_EQ(pulse._circleLineAnimImage->Sprite(), pulse._circleLineSprites[1]) << "420 ms shared by three sprites";
    engine.StepSeconds(0.3);
    EXPECT_FALSE(pulse.IsPlayingPulse());
    EXPECT_FALSE(circle.gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(logo.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(pulse._explosionCanvas->Alpha(), 0.0f);
}

}  // namespace
