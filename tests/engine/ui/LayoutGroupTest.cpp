/*
 * Checks where layout groups put their children and how a size fitter follows them. The main test
 * is a table: a row holds the children, a function that adds a configured group to the container,
 * and the rectangles expected, and each row gets a fresh scene and a forced rebuild. The other
 * tests let an ordinary frame do the layout. Children are laid out from the top while rectangles
 * are measured from the lower-left corner, so the expected y values count down from the
 * container's height.
 */
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using Engine::RectTransform;
using Engine::TextAnchor;
using Engine::Vector2;

// The size is what the child starts with, and it holds as long as the group does not control that
// direction. A preferred size is what a controlling group starts from.
struct Child {
    Vector2 size;
    // -1: no layout element.
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
};

struct LayoutCase {
    const char* name;
    std::vector<Child> children;
    // Adds the group to the container and sets it up. It runs before the children exist.
    std::function<void(Engine::GameObject&)> configure;
    // Lower-left corner and size of each child, in the container's space (400 x 300, origin at
    // its lower-left corner).
    std::vector<Engine::Rect> expected;
};

// Takes the sides in the order left, right, top, bottom.
Engine::RectOffset Pad(float left, float right, float top, float bottom) { return {left, right, top, bottom}; }

// Returns the setup as a function instead of applying it, so that a row of the table can hold it
// until its scene exists. The settings are captured by value, because the parameters are gone by
// the time it runs. Group is the row or the column type; both offer the same setters.
template <class Group>
std::function<void(Engine::GameObject&)> HorizontalOrVertical(float spacing, Engine::RectOffset padding,
                                                              TextAnchor alignment, bool controlWidth,
                                                              bool controlHeight, bool expandWidth, bool expandHeight) {
    return [=](Engine::GameObject& go) {
        auto& g = go.AddComponent<Group>();
        g.SetSpacing(spacing);
        g.SetPadding(padding);
        g.SetChildAlignment(alignment);
        g.SetChildControlWidth(controlWidth);
        g.SetChildControlHeight(controlHeight);
        g.SetChildForceExpandWidth(expandWidth);
        g.SetChildForceExpandHeight(expandHeight);
    };
}

// The count matters when the constraint fixes the number of columns; the flexible grids pass 0.
std::function<void(Engine::GameObject&)> Grid(Vector2 cell, Vector2 spacing, TextAnchor alignment,
                                              Engine::GridConstraint constraint, int count) {
    return [=](Engine::GameObject& go) {
        auto& g = go.AddComponent<Engine::GridLayoutGroup>();
        g.SetCellSize(cell);
        g.SetSpacing(spacing);
        g.SetChildAlignment(alignment);
        g.SetConstraint(constraint);
        g.SetConstraintCount(count);
    };
}

TEST(LayoutGroup, PlacesChildrenByGroupSettings) {
    using H = Engine::HorizontalLayoutGroup;
    using V = Engine::VerticalLayoutGroup;
    // Side by side with a spacing of 10 they take 50 + 10 + 80 = 140 pixels. Centred in the 395
    // left beside the padding, they start at 5 + (395 - 140) / 2 = 132.5.
    const std::vector<Child> two{{{50, 40}}, {{80, 40}}};
    // In the expanded row the preferred widths and the spacing take 160 of 395 pixels, and the 235
    // left over are shared equally: 100 + 117.5 and 50 + 117.5. The flexible grid fits a column
    // for each 100 + 10 pixels, with the last gap not needed: (400 + 10) / 110 gives 3. In the
    // centred grid two rows of 50 leave 200 of the 300 pixels, so the lower row starts at y = 100
    // and the upper at 150.
    const LayoutCase cases[] = {
        {"row, sizes kept, upper left", two,
         HorizontalOrVertical<H>(10, Pad(5, 0, 5, 0), TextAnchor::UpperLeft, false, false, false, false),
         {{5, 255, 50, 40}, {65, 255, 80, 40}}},
        {"row, sizes kept, centred", two,
         HorizontalOrVertical<H>(10, Pad(5, 0, 5, 0), TextAnchor::MiddleCenter, false, false, false, false),
         {{132.5f, 127.5f, 50, 40}, {192.5f, 127.5f, 80, 40}}},
        {"row, widths controlled and expanded from their preferred sizes",
         {{{50, 40}, 100}, {{80, 40}, 50}},
         HorizontalOrVertical<H>(10, Pad(5, 0, 5, 0), TextAnchor::UpperLeft, true, false, true, false),
         {{5, 255, 217.5f, 40}, {232.5f, 255, 167.5f, 40}}},
        {"row, heights controlled and expanded fill the inner height",
         two, HorizontalOrVertical<H>(0, Pad(0, 0, 10, 20), TextAnchor::UpperLeft, false, true, false, true),
         {{0, 20, 50, 270}, {50, 20, 80, 270}}},
        {"column, preferred heights, widths kept",
         {{{50, 40}, -1, 30}, {{80, 40}, -1, 60}},
         HorizontalOrVertical<V>(5, Pad(5, 0, 10, 0), TextAnchor::UpperLeft, false, true, false, false),
         {{5, 260, 50, 30}, {5, 195, 80, 60}}},
        {"column, lower right", two,
         HorizontalOrVertical<V>(0, Pad(0, 0, 0, 0), TextAnchor::LowerRight, false, false, false, false),
         {{350, 40, 50, 40}, {320, 0, 80, 40}}},
        {"grid, as many columns as fit",
         {{{1, 1}}, {{1, 1}}, {{1, 1}}, {{1, 1}}, {{1, 1}}},
         Grid({100, 50}, {10, 10}, TextAnchor::UpperLeft, Engine::GridConstraint::Flexible, 0),
         {{0, 250, 100, 50}, {110, 250, 100, 50}, {220, 250, 100, 50}, {0, 190, 100, 50}, {110, 190, 100, 50}}},
        {"grid, two columns, centred",
         {{{1, 1}}, {{1, 1}}, {{1, 1}}},
         Grid({100, 50}, {0, 0}, TextAnchor::MiddleCenter, Engine::GridConstraint::FixedColumnCount, 2),
         {{100, 150, 100, 50}, {200, 150, 100, 50}, {100, 100, 100, 50}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiTesting::UiScene ui;
        RectTransform& box = ui.Rect("box", nullptr, {0, 0, 400, 300});
        c.configure(box.gameObject());
        std::vector<RectTransform*> children;
        for (const Child& child : c.children) {
            RectTransform& r = ui.Rect("child", &box, {0, 0, child.size.x, child.size.y});
            // When just one direction has a preferred size, the other is passed on as -1 and stays
            // unset.
            if (child.preferredWidth >= 0 || child.preferredHeight >= 0) {
                auto& e = r.gameObject().AddComponent<Engine::LayoutElement>();
                e.SetPreferredWidth(child.preferredWidth);
                e.SetPreferredHeight(child.preferredHeight);
            }
            children.push_back(&r);
        }
        // Lays out the container at once, so the corners can be read without running a frame.
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(box);
        for (std::size_t i = 0; i < children.size(); ++i) {
            const auto corners = children[i]->GetWorldCorners();
            // Matched by index, so a row needs an expected rectangle for each of its children, in
            // the same order.
            const Engine::Rect& e = c.expected[i];
            EXPECT_NEAR(corners[0].x, e.x, 1e-3f) << "child " << i;
            EXPECT_NEAR(corners[0].y, e.y, 1e-3f) << "child " << i;
            EXPECT_NEAR(corners[2].x - corners[0].x, e.width, 1e-3f) << "child " << i;
            EXPECT_NEAR(corners[2].y - corners[0].y, e.height, 1e-3f) << "child " << i;
        }
    }
}

TEST(LayoutGroup, SkipsInactiveChildrenAndChildrenThatIgnoreLayout) {
    UiTesting::UiScene ui;
    RectTransform& box = ui.Rect("box", nullptr, {0, 0, 400, 300});
    // Builds the setup function and runs it on the box straight away.
    HorizontalOrVertical<Engine::HorizontalLayoutGroup>(0, {}, TextAnchor::UpperLeft, false, false, false, false)(
        box.gameObject());
    RectTransform& a = ui.Rect("a", &box, {0, 0, 50, 50});
    RectTransform& hidden = ui.Rect("hidden", &box, {0, 0, 50, 50});
    RectTransform& free = ui.Rect("free", &box, {7, 7, 50, 50});
    RectTransform& b = ui.Rect("b", &box, {0, 0, 50, 50});
    // Both children stand between a and b, so if either still took up room, b would start at 100
    // or more and not at 50.
    hidden.gameObject().SetActive(false);
    free.gameObject().AddComponent<Engine::LayoutElement>().SetIgnoreLayout(true);
    ui.engine.Step();  // the frame's layout pass
    EXPECT_EQ(a.GetWorldCorners()[0].x, 0.0f);
    EXPECT_EQ(b.GetWorldCorners()[0].x, 50.0f);
    EXPECT_EQ(free.GetWorldCorners()[0].XY(), (Vector2{7, 7}));
}

// Two components share the work: the group adds up the preferred height from padding, items and
// spacing, and the fitter writes it to the rectangle. The list starts 10 high and has to end at 10
// + 30 + 5 + 60 + 10 = 115.
TEST(LayoutGroup, AContentSizeFitterGrowsAListWithItsChildren) {
    UiTesting::UiScene ui;
    RectTransform& list = ui.Rect("list", nullptr, {0, 0, 400, 10});
    // Anchor and pivot are both the upper-left corner, so a change in height moves the lower edge
    // and leaves the top in place.
    list.SetAnchors({0, 1}, {0, 1});
    list.SetPivot({0, 1});
    list.SetAnchoredPosition({0, 0});
    HorizontalOrVertical<Engine::VerticalLayoutGroup>(5, Pad(0, 0, 10, 10), TextAnchor::UpperLeft, true, true, true,
                                                      false)(list.gameObject());
    list.gameObject().AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    for (float h : {30.0f, 60.0f}) {
        RectTransform& item = ui.Rect("item", &list, {});
        item.gameObject().AddComponent<Engine::LayoutElement>().SetPreferredHeight(h);
    }
    ui.engine.Step();
    EXPECT_FLOAT_EQ(list.GetRect().height, 10 + 30 + 5 + 60 + 10);
    // Pivoted at its top, the list grows downwards from the canvas's top edge.
    EXPECT_FLOAT_EQ(list.GetWorldCorners()[1].y, 2000.0f);
    EXPECT_FLOAT_EQ(list.GetWorldCorners()[0].y, 2000.0f - 115.0f);
    // Items are pivoted at their lower-left corners.
    EXPECT_FLOAT_EQ(list.transform().GetChild(1)->Position().y, 2000.0f - 10 - 30 - 5 - 60);

    RectTransform& grid = ui.Rect("grid", nullptr, {0, 0, 400, 10});
    Grid({100, 50}, {10, 10}, TextAnchor::UpperLeft, Engine::GridConstraint::Flexible, 0)(grid.gameObject());
    grid.gameObject().AddComponent<Engine::ContentSizeFitter>().SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    // The cells are created without a size, since the grid gives each one its cell size.
    for (int i = 0; i < 5; ++i) ui.Rect("cell", &grid, {});
    ui.engine.Step();
    EXPECT_FLOAT_EQ(grid.GetRect().height, 2 * 50 + 10);  // three columns fit, so two rows
}

}  // namespace
