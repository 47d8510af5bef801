#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/device/DeviceProfile.h"
#include "engine/device/Screen.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineHarness.h"

namespace UiTesting {

// A headless engine with the input and UI systems, an event system and one overlay canvas
// (with a raycaster) on a screen of a given size, unscaled.
class UiScene {
public:
    explicit UiScene(int width = 1000, int height = 2000) {
        Engine::Screen::SetResolution(width, height);
        engine.Scene().CreateObject("EventSystem").AddComponent<Engine::EventSystem>();
        canvas = &MakeCanvas("Canvas", 0);
    }
    ~UiScene() { Engine::Screen::Reset(); }

    Engine::Canvas& MakeCanvas(const std::string& name, int sortingOrder, bool raycaster = true) {
        Engine::GameObject& go = engine.Scene().CreateObjectWith<Engine::RectTransform>(name);
        auto& c = go.AddComponent<Engine::Canvas>();
        c.SetSortingOrder(sortingOrder);
        if (raycaster) go.AddComponent<Engine::GraphicRaycaster>();
        Engine::Canvas::ForceUpdateCanvases();
        return c;
    }

    // A rectangle placed by its lower-left corner and size, in the parent's space, anchored at
    // the parent's lower-left corner.
    Engine::RectTransform& Rect(const std::string& name, Engine::Transform* parent, Engine::Rect r) {
        Engine::GameObject& go =
            engine.Scene().CreateObjectWith<Engine::RectTransform>(name, parent ? parent : &canvas->transform());
        auto& rect = static_cast<Engine::RectTransform&>(go.transform());
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(r.Min());
        rect.SetSizeDelta(r.Size());
        return rect;
    }
    Engine::Image& AddImage(const std::string& name, Engine::Transform* parent, Engine::Rect r) {
        return Rect(name, parent, r).gameObject().AddComponent<Engine::Image>();
    }
    Engine::Button& AddButton(const std::string& name, Engine::Transform* parent, Engine::Rect r, int* clicks) {
        Engine::Image& image = AddImage(name, parent, r);
        auto& button = image.gameObject().AddComponent<Engine::Button>();
        if (clicks) button.onClick.AddListener(Engine::Action([clicks] { ++*clicks; }));
        return button;
    }

    Engine::ScriptedInput& Input() { return Engine::InputSystem::Current().Scripted(); }
    // Runs the scripted input to its end, plus a frame.
    void Play() {
        while (Input().Pending() > 0) engine.Step();
        engine.Step();
    }
    Engine::EventSystem& Events() { return *Engine::EventSystem::Current(); }

    Testing::EngineHarness engine;
    Engine::Canvas* canvas = nullptr;
};

}  // namespace UiTesting
