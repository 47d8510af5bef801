#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Fonts.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

// Small steps for UI built in code: nodes, their frames and the common graphics. Sizes and
// offsets are canvas units.
namespace Engine::UiBuild {

RectTransform& RectOf(GameObject& object);
// A new UI object under parent, in parent's scene.
GameObject& Node(const std::string& name, GameObject& parent);
// Anchors, a centred pivot and the corners' offsets from the anchors.
void Frame(RectTransform& rect, Vector2 anchorMin, Vector2 anchorMax, Vector2 offsetMin, Vector2 offsetMax);
// A band of the parent's width, y below its top edge, inset by margin at both sides.
void Band(RectTransform& rect, float y, float height, float margin = 0.0f);
// A flat fill of the object's rectangle; with radius > 0, a rounded one of that corner radius.
Image& Fill(GameObject& object, Color color, int radius);
// A label that lets the pointer through to what lies under it.
Text& Label(GameObject& parent, const std::string& name, const std::string& content, int size, Color color,
            FontStyle style, TextAnchor anchor);

}  // namespace Engine::UiBuild
