/*
 * Drives the slider, canvas group, toggle, button, scroll rectangle and dropdown through a small
 * scene. A test builds its control, then either calls the setters or queues pointer input and runs
 * frames, and compares the resulting state with what the listeners heard. Input that has been
 * queued takes effect when frames run, so the checks come after a step or a play. Several tests
 * write a value silently between two that notify, so the recorded list shows which writes were
 * announced.
 */
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using Engine::Slider;
using Engine::Toggle;
using Engine::Vector2;

// GoogleTest builds a new fixture for each test, so controls and queued input do not carry over
// from one to the next.
class ControlsTest : public ::testing::Test {
protected:
    // A 400 x 40 slider at (100, 100) with a fill area covering it and a fill rectangle inside.
    Slider& MakeSlider() {
        Engine::RectTransform& root = ui.Rect("slider", nullptr, {100, 100, 400, 40});
        auto& slider = root.gameObject().AddComponent<Slider>();
        // Gives the slider a graphic over its whole area, which is what the pointer can hit.
        root.gameObject().AddComponent<Engine::Image>();
        Engine::RectTransform& area = ui.Rect("fill area", &root, {});
        area.Stretch();
        fill = &ui.Rect("fill", &area, {});
        fill->Stretch();
        slider.SetFillRect(fill);
        return slider;
    }
    UiTesting::UiScene ui;
    // Null until MakeSlider has run; the scene owns the rectangle.
    Engine::RectTransform* fill = nullptr;
};

// Whole numbers round halves to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. The range
// holds after rounding as well: 10.6 would round to 11 but is stored as 10. NaN must not get
// through, as it compares false with both limits; in the range from 0 to 10 it becomes 0.
TEST_F(ControlsTest, SliderClampsAndRoundsEveryValueWritten) {
    struct Case {
        float min, max;
        bool whole;
        float written, stored;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {0, 10, false, 5.5f, 5.5f}, {0, 10, false, -3, 0},  {0, 10, false, 12, 10},         {0, 10, false, nan, 0},
        {0, 10, true, 2.5f, 2},     {0, 10, true, 3.5f, 4}, {0, 10, true, 7.4f, 7},         {0, 10, true, -1, 0},
        {0, 10, true, 10.6f, 10},   {1, 3, true, 0.2f, 1},  {-5, 5, false, -4.25f, -4.25f},
    };
    Slider& slider = MakeSlider();
    for (const Case& c : cases) {
        // The slider is shared by the rows, so changing the limits may already move the value left
        // by the previous row. The write that follows decides what is checked.
        slider.SetMinValue(c.min);
        slider.SetMaxValue(c.max);
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.written);
        EXPECT_FLOAT_EQ(slider.Value(), c.stored)
            << "[" << c.min << ", " << c.max << "] whole " << c.whole << " written " << c.written;
    }
}

TEST_F(ControlsTest, SliderNotifiesOnlyWhenTheStoredValueChangesAndMovesItsFill) {
    Slider& slider = MakeSlider();
    slider.SetMaxValue(10);
    std::vector<float> heard;
    slider.onValueChanged.AddListener(Engine::BindableEvent<float>::Callback([&](float v) { heard.push_back(v); }));
    slider.SetValue(4);
    // An equal value is not announced again.
    slider.SetValue(4);
    // Stored and announced as 10, the maximum, not as the 25 that was written.
    slider.SetValue(25);
    // Leaves no entry in the list, but does change the value, so the lower maximum below has
    // something to pull down from 2 to 1.
    slider.SetValueWithoutNotify(2);
    slider.SetMaxValue(1);  // pulls the value down with it
    EXPECT_EQ(heard, (std::vector<float>{4, 10, 1}));
    slider.SetMaxValue(4);
    // 3 of 4 is 0.75, so the fill's right anchor sits at 0.75 of the 400-pixel area: 300 pixels
    // from its left edge at 100.
    slider.SetValue(3);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.75f);
    EXPECT_EQ(fill->AnchorMax(), (Vector2{0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(fill->GetWorldCorners()[2].x, 100 + 300);
}

TEST_F(ControlsTest, PressingAndDraggingOnASliderSetsItsValue) {
    Slider& slider = MakeSlider();
    // The slider spans x from 100 to 500 and its range is still 0 to 1, so a press at 200 means
    // (200 - 100) / 400 = 0.25 without any drag.
    ui.Input().Press({200, 120});
    ui.engine.Step();
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    ui.Input().MoveTo({400, 120}).Release();
    ui.Play();
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);

    slider.SetInteractable(false);
    // Would give 0.125 if the slider still reacted.
    ui.Input().Tap({150, 120});
    ui.Play();
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
}

// Alpha is the product along the parents, 0.5 * 0.5 = 0.25, while each switch holds only if every
// group that counts allows it. Ignoring the parents or disabling the outer group leaves the inner
// one alone, which brings alpha back to 0.5 and makes the leaf interactable again.
TEST_F(ControlsTest, NestedCanvasGroupsMultiplyAlphaAndAndTheirSwitches) {
    Engine::RectTransform& outer = ui.Rect("outer", nullptr, {});
    Engine::RectTransform& inner = ui.Rect("inner", &outer, {});
    Engine::RectTransform& leaf = ui.Rect("leaf", &inner, {});
    auto& a = outer.gameObject().AddComponent<Engine::CanvasGroup>();
    auto& b = inner.gameObject().AddComponent<Engine::CanvasGroup>();
    a.SetAlpha(0.5f);
    a.SetInteractable(false);
    b.SetAlpha(0.5f);
    b.SetBlocksRaycasts(false);
    auto state = Engine::CanvasGroup::Combined(leaf.gameObject());
    EXPECT_FLOAT_EQ(state.alpha, 0.25f);
    EXPECT_FALSE(state.interactable) << "an interactable inner group does not undo the outer one";
    EXPECT_FALSE(state.blocksRaycasts);

    b.SetIgnoreParentGroups(true);
    state = Engine::CanvasGroup::Combined(leaf.gameObject());
    EXPECT_FLOAT_EQ(state.alpha, 0.5f);
    EXPECT_TRUE(state.interactable);

    b.SetIgnoreParentGroups(false);
    a.SetEnabled(false);
    state = Engine::CanvasGroup::Combined(leaf.gameObject());
    EXPECT_FLOAT_EQ(state.alpha, 0.5f) << "a disabled group does not count";
    EXPECT_TRUE(state.interactable);
}

TEST_F(ControlsTest, ToggleFlipsOnClickAndShowsItsCheckMarkWhileOn) {
    Engine::Image& background = ui.AddImage("toggle", nullptr, {100, 100, 80, 80});
    auto& toggle = background.gameObject().AddComponent<Toggle>();
    Engine::Image& check = ui.AddImage("check", &background.transform(), {10, 10, 60, 60});
    // The mark covers the point tapped below; switched off as a target, it lets the tap land on
    // the background that carries the toggle.
    check.SetRaycastTarget(false);
    toggle.SetGraphic(&check);
    std::vector<bool> heard;
    toggle.onValueChanged.AddListener(Engine::BindableEvent<bool>::Callback([&](bool on) { heard.push_back(on); }));

    // The toggle starts out on, so the first tap turns it off. The mark is hidden through its
    // renderer's alpha and stays active.
    ui.Input().Tap({140, 140});
    ui.Play();
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(check.GetCanvasRenderer()->GetAlpha(), 0.0f);
    // Already off, so nothing is announced. The silent write after it is not announced either but
    // must still show the mark, which leaves the two taps as the entries heard.
    toggle.SetIsOn(false);
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(check.GetCanvasRenderer()->GetAlpha(), 1.0f);
    ui.Input().Tap({140, 140});
    ui.Play();
    EXPECT_EQ(heard, (std::vector<bool>{false, false}));
}

TEST_F(ControlsTest, AButtonIsTintedByItsState) {
    Engine::Button& button = ui.AddButton("button", nullptr, {100, 100, 200, 80}, nullptr);
    const Engine::ColorBlock colors = button.Colors();
    // Reads the colour on the canvas renderer, where the state's tint is applied. Each check
    // follows a single step, so the tint has to be complete within that frame.
    auto tint = [&] { return button.TargetGraphic()->GetCanvasRenderer()->GetColor(); };
    ui.engine.Step();
    EXPECT_EQ(tint(), colors.normalColor);
    ui.Input().Press({150, 140});
    ui.engine.Step();
    EXPECT_EQ(tint(), colors.pressedColor);
    ui.Input().Release();
    ui.engine.Step();
    EXPECT_EQ(tint(), colors.normalColor);
    // A group on the button's own object counts as well, not just one on a parent.
    button.gameObject().AddComponent<Engine::CanvasGroup>().SetInteractable(false);
    ui.engine.Step();
    EXPECT_EQ(tint(), colors.disabledColor);
}

TEST_F(ControlsTest, ScrollRectFollowsTheDragWithinItsContentAndCancelsCellClicks) {
    Engine::Image& viewport = ui.AddImage("viewport", nullptr, {100, 100, 300, 400});
    viewport.gameObject().AddComponent<Engine::RectMask2D>();
    auto& scroll = viewport.gameObject().AddComponent<Engine::ScrollRect>();
    scroll.SetHorizontal(false);
    Engine::RectTransform& content = ui.Rect("content", &viewport.transform(), {});
    // Hung from the viewport's top edge and as wide as the viewport. The content is 1000 high and
    // the viewport 400, so it can travel 600 pixels: position 1 is the top and 0 the end.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    content.SetSizeDelta({0, 1000});
    scroll.SetContent(&content);
    int clicks = 0;
    // Measured from the content's lower-left corner, so this is the topmost 200 pixels of the
    // list. On screen it covers y from 300 to 500, under the press at 450.
    ui.AddButton("cell", &content, {0, 800, 300, 200}, &clicks);
    std::vector<float> heard;
    scroll.onValueChanged.AddListener(
        Engine::BindableEvent<Vector2>::Callback([&](Vector2 p) { heard.push_back(p.y); }));
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 1.0f);

    // The drag starts 20 pixels up, past the threshold, and moves the content 180 more.
    ui.Input().Press({250, 450}).MoveTo({250, 470}).MoveTo({250, 650}).Release();
    ui.Play();
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 180.0f);
    // 180 of the 600 pixels are used up: 1 - 180 / 600 = 0.7.
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0.7f, 1e-5f);
    ASSERT_FALSE(heard.empty());
    EXPECT_NEAR(heard.back(), 0.7f, 1e-5f);

    // The drag asks for 1680 pixels on top of the 180, far past the 600 available.
    ui.Input().Press({250, 200}).MoveTo({250, 220}).MoveTo({250, 1900}).Release();
    ui.Play();
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 600.0f) << "clamped at the content's end";
    EXPECT_FLOAT_EQ(scroll.VerticalNormalizedPosition(), 0.0f);

    scroll.SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 300.0f);
    EXPECT_FLOAT_EQ(content.AnchoredPosition().x, 0.0f);
}

TEST_F(ControlsTest, DropdownOpensAListAndTakesThePickedOption) {
    Engine::Image& box = ui.AddImage("dropdown", nullptr, {100, 1000, 300, 60});
    auto& dropdown = box.gameObject().AddComponent<Engine::Dropdown>();
    auto& caption = ui.Rect("caption", &box.transform(), {0, 0, 300, 60}).gameObject().AddComponent<Engine::Text>();
    caption.SetRaycastTarget(false);
    dropdown.SetCaptionText(&caption);
    // The last word is split because a hex escape takes in all the hex digits that follow it, and
    // the "a" after it would be read as one more.
    dropdown.AddOptions({"English", "Deutsch",
                         "Fran\xC3\xA7"
                         "ais"});
    std::vector<int> heard;
    dropdown.onValueChanged.AddListener(Engine::BindableEvent<int>::Callback([&](int v) { heard.push_back(v); }));
    EXPECT_EQ(caption.GetText(), "English");

    ui.Input().Tap({250, 1030});
    ui.Play();
    ASSERT_TRUE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.ListObject()->transform().ChildCount(), 3);
    // The items are as high as the box, 60 pixels, and the first lies directly under it from 940
    // to 1000. The second spans 880 to 940, with its middle at 910.
    ui.Input().Tap({250, 1000 - 60 - 30});  // the second item, below the box
    ui.Play();
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(caption.GetText(), "Deutsch");

    ui.Input().Tap({250, 1030}).Tap({900, 100});  // open, then a tap elsewhere closes it
    ui.Play();
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_TRUE(ui.Events().RaycastAll({250, 910}).empty()) << "the list is gone";

    // Past the end, so the last of the three options, index 2, is taken and announced. Closing the
    // list without a pick added no entry.
    dropdown.SetValue(7);
    EXPECT_EQ(dropdown.Value(), 2);
    EXPECT_EQ(heard, (std::vector<int>{1, 2}));
}

}  // namespace
