#pragma once

#include <string>

#include "engine/device/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {
class GameObject;
class Graphic;
class RectTransform;
}  // namespace Engine

namespace Testing {

// What the next frame draws of the UI, read from the scene without drawing it.
class UiProbe {
public:
    // The element drawn last at a screen pixel (bottom-left origin): canvases in drawing order
    // (world-space and camera ones, then overlay ones), each element in its canvas's order. An
    // element counts where its rectangle holds the point and it is drawn with some alpha (a text
    // with some text). Sprites are not seen: every overlay canvas draws over them.
    static Engine::Graphic* TopmostAt(Engine::Vector2 screenPoint);
    // A UI rectangle in screen pixels: its world corners through its canvas.
    static Engine::Rect ScreenRect(const Engine::RectTransform& rect);
    // Whether object is root or lies below it.
    static bool IsPartOf(const Engine::GameObject& object, const Engine::GameObject& root);
    // "Canvas/Screen/Panel/Button": for failure messages.
    static std::string PathOf(const Engine::GameObject& object);
};

}  // namespace Testing
