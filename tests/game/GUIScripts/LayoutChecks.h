#pragma once

#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/device/Rect.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/Scenes/GameplayScene.h"
#include "game/Scripts/GUIScripts/InGame/ExtraBallsView.h"
#include "game/Scripts/GUIScripts/InGame/GameplayFooterView.h"
#include "game/Scripts/GUIScripts/InGame/GameplayHeaderView.h"
#include "game/Scripts/GUIScripts/InGame/InGameGUI.h"
#include "game/Scripts/GUIScripts/InGame/ReturnBallsButtonView.h"
#include "game/Scripts/GUIScripts/InGame/UndoButtonView.h"
#include "game/Scripts/GUIScripts/UIEntity.h"
#include "game/Scripts/GUIScripts/UIManager.h"
#include "kit/AdNetworksManager/BannerOverlay.h"
#include "tests/support/UiProbe.h"

namespace Testing {

// Screen-pixel facts of what the player sees. Every check adds its failures, naming the element
// and the profile, and goes on, so that one run shows every fault of a screen.
class LayoutChecks {
public:
    // Half a pixel: rectangles laid out in canvas units round to that.
    static constexpr float Tolerance = 0.5f;

    struct Box {
        std::string name;
        Engine::Rect rect;
        const Engine::GameObject* object = nullptr;
    };

    static Box BoxOf(const Engine::GameObject& object) {
        const auto* rect = dynamic_cast<const Engine::RectTransform*>(&object.transform());
        return {object.Name(), rect ? UiProbe::ScreenRect(*rect) : Engine::Rect{}, &object};
    }

    // The screen's safe area with the banner's reserve taken off its bottom.
    static Engine::Rect SafeRect() {
        const Engine::Rect safe = Engine::Screen::SafeArea();
        const float bottom = std::max(safe.YMin(), OvKit::AdNetworks::BannerOverlay::BannerHeight());
        return Engine::Rect::MinMax(safe.XMin(), bottom, safe.XMax(), safe.YMax());
    }

    static void ExpectInside(const Box& box, const Engine::Rect& area, const std::string& areaName) {
        const Engine::Rect& r = box.rect;
        EXPECT_TRUE(r.XMin() >= area.XMin() - Tolerance && r.XMax() <= area.XMax() + Tolerance &&
                    r.YMin() >= area.YMin() - Tolerance && r.YMax() <= area.YMax() + Tolerance)
            << Where() << box.name << " " << Text(r) << " is not inside " << areaName << " " << Text(area);
    }

    // No two overlap by more than the tolerance (touching edges are fine).
    static void ExpectApart(const std::vector<Box>& boxes) {
        for (std::size_t i = 0; i < boxes.size(); ++i)
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                const Engine::Rect common = Engine::Rect::Intersect(boxes[i].rect, boxes[j].rect);
                EXPECT_FALSE(common.width > Tolerance && common.height > Tolerance)
                    << Where() << boxes[i].name << " " << Text(boxes[i].rect) << " overlaps " << boxes[j].name << " "
                    << Text(boxes[j].rect);
            }
    }

    // What the frame draws topmost at the centre of the box belongs to the box's object.
    static void ExpectOnTop(const Box& box) {
        const Engine::Graphic* top = UiProbe::TopmostAt(box.rect.Center());
        EXPECT_TRUE(top && UiProbe::IsPartOf(top->gameObject(), *box.object))
            << Where() << "at the centre of " << UiProbe::PathOf(*box.object) << " the frame draws "
            << (top ? UiProbe::PathOf(top->gameObject()) : std::string("nothing"));
    }

    // The active buttons below root that the player can reach, in drawing order: a full-screen
    // backdrop (the dimmed background that closes a screen or a panel) is left out, and so is
    // every button drawn before the last backdrop, which lies under that panel by design.
    static std::vector<Box> ButtonsOf(const Engine::GameObject& root) {
        const Engine::Rect screen{0.0f, 0.0f, static_cast<float>(Engine::Screen::Width()),
                                  static_cast<float>(Engine::Screen::Height())};
        std::vector<Box> boxes;
        for (const Engine::Button* button : root.GetComponentsInChildren<Engine::Button>()) {
            Box box = BoxOf(button->gameObject());
            if (box.rect.width >= screen.width - Tolerance && box.rect.height >= screen.height * 0.5f) {
                boxes.clear();
                continue;
            }
            boxes.push_back(std::move(box));
        }
        return boxes;
    }

    // The buttons of an open screen (or of a panel of it): inside the safe area, apart from one
    // another, and nothing drawn over them. Returns how many were checked.
    static std::size_t ExpectButtonsReachable(const Engine::GameObject& root) {
        const std::vector<Box> buttons = ButtonsOf(root);
        for (const Box& b : buttons) {
            ExpectInside(b, SafeRect(), "the safe area above the banner");
            ExpectOnTop(b);
        }
        ExpectApart(buttons);
        return buttons.size();
    }

    // The in-game screen: the header above the field and the footer below it, both in the safe
    // area and apart; their buttons whole inside their bar, apart and on top.
    static void ExpectInGameLayout() {
        auto* screen = Engine::FindObjectOfType<Ricolith::InGameGUI>();
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(screen->_gameplayHeaderView && screen->_gameplayFooterView);
        const Box header = BoxOf(screen->_gameplayHeaderView->gameObject());
        const Box footer = BoxOf(screen->_gameplayFooterView->gameObject());
        ExpectInside(header, SafeRect(), "the safe area");
        ExpectInside(footer, SafeRect(), "the safe area above the banner");
        ExpectApart({header, footer});

        const Engine::Camera* camera = Engine::Camera::Main();
        ASSERT_NE(camera, nullptr);
        using L = Ricolith::GameplayLayout;
        const float fieldTop = camera->WorldToScreenPoint({0.0f, L::PlayAreaTop, 0.0f}).y;
        const float fieldBottom = camera->WorldToScreenPoint({0.0f, L::PlayAreaBottom, 0.0f}).y;
        EXPECT_GE(header.rect.YMin(), fieldTop - Tolerance) << Where() << "the header reaches into the field";
        EXPECT_LE(footer.rect.YMax(), fieldBottom + Tolerance) << Where() << "the footer reaches into the field";

        std::vector<Box> buttons;
        auto add = [&](const Engine::Button* button, const Box& bar) {
            if (!button || !button->gameObject().ActiveInHierarchy()) return;
            Box b = BoxOf(button->gameObject());
            ExpectInside(b, bar.rect, bar.name);
            ExpectOnTop(b);
            buttons.push_back(std::move(b));
        };
        const auto& f = *screen->_gameplayFooterView;
        add(screen->_gameplayHeaderView->_pauseButton, header);
        add(f._returnBallsButtonView ? f._returnBallsButtonView->Button() : nullptr, footer);
        add(f._undoButtonView ? f._undoButtonView->_undoButton : nullptr, footer);
        add(f._extraBallsView ? f._extraBallsView->_button : nullptr, footer);
        EXPECT_GE(buttons.size(), 3u) << Where();
        ExpectApart(buttons);
    }

    // The screen the player sees on top (the last one drawn): the in-game screen's layout, or
    // the open screen's buttons.
    static void ExpectOpenScreenLaidOut() {
        const auto* ui = Engine::FindObjectOfType<Ricolith::UIManager>();
        if (!ui || !ui->_gameplayCanvas) return;
        const Ricolith::UIEntity* top = nullptr;
        for (const Engine::Transform* child : ui->_gameplayCanvas->transform().Children())
            if (child->gameObject().ActiveInHierarchy())
                if (const auto* screen = child->gameObject().GetComponent<Ricolith::UIEntity>()) top = screen;
        if (!top) return;
        if (dynamic_cast<const Ricolith::InGameGUI*>(top)) ExpectInGameLayout();
        else ExpectButtonsReachable(top->gameObject());
    }

private:
    static std::string Where() { return fmt::format("[{}] ", Engine::Screen::Profile().name); }
    static std::string Text(const Engine::Rect& r) {
        return fmt::format("({}, {})-({}, {})", static_cast<int>(r.XMin()), static_cast<int>(r.YMin()),
                           static_cast<int>(r.XMax()), static_cast<int>(r.YMax()));
    }
};

}  // namespace Testing
